// The TCP/IP store in the layout of Windows 95/98/Me, on the simulated
// registry: device trees and their bindings, settings per TCP/IP binding and
// the stack's names, all texts.
#include <gtest/gtest.h>

#include "unit/netconfig/tcpip_fixture.h"

namespace wiz::test {
namespace {

using netconfig::TIPOctets;
using netconfig::TNDI_DEVICE;

// Device keys are written here as full paths with the HKLM prefix, the form Seed and Stored take;
// OpenKey takes the hive as a separate argument.
constexpr const char* kPciCard = "HKLM\\Enum\\PCI\\VEN_8086&DEV_1229\\BUS_00&DEV_0D";
// The last part must stay equal to the number given to EntryOf, "0002", since that number alone
// leads the store from an entry to this key.
constexpr const char* kNetTrans = "HKLM\\System\\CurrentControlSet\\Services\\Class\\NetTrans\\0002";
// One key serves the whole stack: DNS servers, domain and host name are kept here once and not per
// binding, while address, mask and gateway are under NetTrans.
constexpr const char* kNames = "HKLM\\System\\CurrentControlSet\\Services\\VxD\\MSTCP";

// Tests of the enumeration plant whole devices with Device and let the store find them. Tests of
// reading and writing skip that step and start from EntryOf, which carries just the number of the
// settings key.
class TcpIpStore9x : public TcpIpStore {
protected:
    void SetUp() override {
        TcpIpStore::SetUp();
        // The Windows version is set before a test seeds its first key, so the store works in the
        // 9x layout from the start.
        UsePc(Windows98());
    }
    // A network device key with its TCP/IP and NetBEUI bindings.
    void Device(const std::string& key, const std::string& cls, const std::string& desc, const std::string& tcp,
                const std::string& netbeui) {
        // The class is seeded under both spellings, "class" here and "Class" below, with the same
        // text, so it does not matter which one is read.
        Seed(key, "class", Text(cls));
        Seed(key, "HardwareID", Text("ID:" + desc));
        // The literal is an escaped backslash followed by two zero digits. With tcp "02" the text
        // becomes Net\0002, from which the entry is expected to get NetNum "0002".
        Seed(key, "Driver", Text("Net\\00" + tcp));
        Seed(key, "DeviceDesc", Text(desc));
        Seed(key, "Mfg", Text("Maker"));
        Seed(key, "Class", Text(cls));
        // A binding is the name of the value, its text is empty. The name is a path below
        // Enum\Network: MSTCP\0002 leads to the key seeded next, whose Driver text NetTrans\0002
        // gives NetTransNum "0002".
        Seed(key + "\\Bindings", "MSTCP\\00" + tcp, Text(""));
        Seed("HKLM\\Enum\\Network\\MSTCP\\00" + tcp, "Driver", Text("NetTrans\\00" + tcp));
        // Unlike tcp, which is two digits, netbeui is the full four-digit number, or empty for no
        // such binding. Its Driver is NetTrans\0009 whatever the number, so binding 0001 must give
        // NetBEUINum "0009": the result comes from Driver and not from the binding's own name.
        if (!netbeui.empty()) {
            Seed(key + "\\Bindings", "NETBEUI\\" + netbeui, Text(""));
            Seed("HKLM\\Enum\\Network\\NETBEUI\\" + netbeui, "Driver", Text("NetTrans\\0009"));
        }
    }
    TNDI_DEVICE EntryOf(const std::string& nettrans) {
        TNDI_DEVICE e;
        e.NetTransNum = nettrans;
        return e;
    }
};

// Seven devices are planted, but even with every kind asked for only five may be found. They are
// seeded in another order than the expected one: the USB card goes in before the Netopia one and
// is found after it.
TEST_F(TcpIpStore9x, EachEnumerationFindsItsKindWithItsBindings) {
    Device(kPciCard, "Net", "Intel PRO/100", "02", "0001");
    // It is on the PCI bus but of class Display, so no list below contains it. The network devices
    // use both "Net" and "NET", and both spellings have to pass.
    Device("HKLM\\Enum\\PCI\\VEN_10EC\\BUS_00", "Display", "Video card", "05", "");
    Device("HKLM\\Enum\\USB\\VID_0525\\5&1", "NET", "USB Ethernet", "03", "");
    Device("HKLM\\Enum\\Root\\Net\\0000", "Net", "Dial-Up Adapter", "04", "");
    Device("HKLM\\Enum\\SW_Netopia\\NET\\0000", "NET", "Netopia USB", "06", "");
    Device("HKLM\\Enum\\ALCACR\\GUID\\0000", "Modem", "SpeedTouch 530", "07", "");
    // CRGuid decides between the two ALCACR devices, not the class: this one is a "Modem" and is
    // accepted, the next one is "NET" and is refused for its other identifier.
    Seed("HKLM\\Enum\\ALCACR\\GUID\\0000", "CRGuid", Text("{c93aec0c-808a-11d3-9ce8-0060088d7801}"));
    Device("HKLM\\Enum\\ALCACR\\GUID\\0001", "NET", "Another modem", "08", "");
    Seed("HKLM\\Enum\\ALCACR\\GUID\\0001", "CRGuid", Text("{00000000-0000-0000-0000-000000000000}"));

    struct Case {
        const char* what;
        bool pci, usb, logic, netopia, st530;
        std::vector<std::string> descriptions;  // in order found
    } cases[] = {
        {"defaults: PCI and virtual", true, false, true, false, false, {"Intel PRO/100", "Dial-Up Adapter"}},
        {"what the adapter manager asks", true, true, false, false, false, {"Intel PRO/100", "USB Ethernet"}},
        {"every kind, in the store's order",
         true,
         true,
         true,
         true,
         true,
         {"Intel PRO/100", "Netopia USB", "SpeedTouch 530", "USB Ethernet", "Dial-Up Adapter"}},
    };
    for (const Case& c : cases) {
        // The list is emptied and all five switches are set again for each case, so no result
        // depends on the case before it.
        store.Devices.clear();
        store.bPCI = c.pci;
        store.bUSB = c.usb;
        store.bLogic = c.logic;
        store.bUSBNetopia = c.netopia;
        store.bUSBST530 = c.st530;
        store.bISA = store.bPCMCIA = true;  // no effect on 9x
        ASSERT_TRUE(store.EnumNDIDevice());
        std::vector<std::string> found;
        for (const TNDI_DEVICE& e : store.Devices) found.push_back(e.Description);
        EXPECT_EQ(found, c.descriptions) << c.what;
    }
    // The store still holds the list of the last case, so indexes 0 to 4 follow its order of
    // descriptions. A case added after it would change what the checks below look at.
    const TNDI_DEVICE& pci = store.Devices[0];
    EXPECT_TRUE(pci.PCI);
    EXPECT_FALSE(pci.USB);
    EXPECT_EQ(pci.HardwareID, "ID:Intel PRO/100");
    EXPECT_EQ(pci.NetNum, "0002");
    EXPECT_EQ(pci.Manufacturer, "Maker");
    EXPECT_EQ(pci.Class, "Net");
    EXPECT_EQ(pci.NetTransNum, "0002");
    EXPECT_EQ(pci.NetBEUINum, "0009");
    EXPECT_TRUE(store.Devices[1].USBNetopia);
    EXPECT_TRUE(store.Devices[2].USBST530);  // no class test for the ST530
    EXPECT_EQ(store.Devices[2].NetTransNum, "0007");
    EXPECT_TRUE(store.Devices[3].USB);
    EXPECT_TRUE(store.Devices[4].Virtual);
    // The trace is not emptied between the cases, so a line written in any of the three runs
    // satisfies these checks.
    EXPECT_TRUE(trace.Contains("Found PCI device Intel PRO/100, NETNum = 0002"));
    EXPECT_TRUE(trace.Contains("Device : C un ST530!"));
    EXPECT_TRUE(trace.Contains("Device : pas un ST530!"));
    EXPECT_TRUE(
        trace.Contains("Found USB device USB Ethernet, NETNum = 0003, Read in registry :enum\\usb\\VID_0525\\5&1"));
}

// The device must still be listed and its TCP/IP number resolved; a NetBEUI binding that leads to
// no key only leaves its own number empty.
TEST_F(TcpIpStore9x, ABindingWithoutItsDriverLeavesTheNumberEmpty) {
    Device(kPciCard, "Net", "Intel PRO/100", "02", "");
    Seed(std::string(kPciCard) + "\\Bindings", "NETBEUI\\0005", Text(""));  // no Enum\Network\NETBEUI\0005
    store.EnumNDIDevice();
    ASSERT_EQ(store.Devices.size(), 1u);
    EXPECT_EQ(store.Devices[0].NetTransNum, "0002");
    EXPECT_EQ(store.Devices[0].NetBEUINum, "");
}

TEST_F(TcpIpStore9x, ReadsTheBindingsSettingsAndTheStacksNames) {
    const TIPOctets zero = TIPOctets::Zero();
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> settings, names;  // texts
        bool dhcp;
        TIPOctets ip, gw;
        bool dns_dyn;
        TIPOctets dns1, dns2;
    } cases[] = {
        {"IP 0.0.0.0 is DHCP; DNS off",
         {{"IPAddress", "0.0.0.0"}, {"IPMask", "0.0.0.0"}},
         {{"EnableDNS", "0"}},
         true,
         zero,
         zero,
         true,
         zero,
         zero},
        {"static with gateway and two name servers",
         {{"IPAddress", "192.168.1.10"}, {"IPMask", "255.255.255.0"}, {"DefaultGateway", "192.168.1.1"}},
         {{"EnableDNS", "1"}, {"NameServer", "1.1.1.1,8.8.8.8"}},
         false,
         Ip("192", "168", "1", "10"),
         Ip("192", "168", "1", "1"),
         false,
         Ip("1", "1", "1", "1"),
         Ip("8", "8", "8", "8")},
        {"DNS on without servers",
         {{"IPAddress", "10.0.0.2"}},
         {{"EnableDNS", "1"}},
         false,
         Ip("10", "0", "0", "2"),
         zero,
         true,
         zero,
         zero},
        {"no EnableDNS: not dynamic",
         {{"IPAddress", "10.0.0.2"}},
         {{"NameServer", "1.1.1.1"}},
         false,
         Ip("10", "0", "0", "2"),
         zero,
         false,
         zero,
         zero},
    };
    for (const Case& c : cases) {
        // Both keys are deleted before each case because missing values matter: the last case
        // needs EnableDNS to be absent, and the case before it has just set it to "1".
        for (const char* key : {kNetTrans, kNames}) {
            platform::RegKey k;
            // This drops the five characters of "HKLM\". The rest is split at its last backslash
            // into parent and leaf, for example ...\Class\NetTrans and 0002, because DeleteKey is
            // given an open parent key and a name.
            std::string path = std::string(key).substr(5);
            std::size_t cut = path.rfind('\\');
            pc.registry.OpenKey(platform::Hive::LocalMachine, path.substr(0, cut), platform::RegAccess::AllAccess, true,
                                &k);
            pc.registry.DeleteKey(k, path.substr(cut + 1));
            pc.registry.CloseKey(k);
        }
        for (const auto& [n, v] : c.settings) Seed(kNetTrans, n, Text(v));
        for (const auto& [n, v] : c.names) Seed(kNames, n, Text(v));
        // A new entry for each case keeps values read earlier from passing for values read now.
        TNDI_DEVICE e = EntryOf("0002");
        store.GetTCPIP_ConfigLan(e);
        EXPECT_EQ(e.IPConfig.DHCP, c.dhcp) << c.what;
        EXPECT_EQ(e.IPConfig.IP, c.ip) << c.what;
        EXPECT_EQ(e.IPConfig.Gateway, c.gw) << c.what;
        // The DNS is dynamic when EnableDNS is "0", and also when it is "1" without a NameServer.
        // Without EnableDNS it is not dynamic, and the servers stay zero even though NameServer
        // holds 1.1.1.1.
        EXPECT_EQ(e.IPConfig.DNSDyn, c.dns_dyn) << c.what;
        EXPECT_EQ(e.IPConfig.DNS1, c.dns1) << c.what;
        EXPECT_EQ(e.IPConfig.DNS2, c.dns2) << c.what;
        // No case seeds NodeType and its key was just deleted, so reading the settings is itself
        // what writes it.
        EXPECT_EQ(Stored(kNetTrans, "NodeType"), Text("1")) << c.what;
    }
    EXPECT_TRUE(trace.Contains("Key Not exists ! => DNS Set to 0.0.0.0 and DNSDyn=false"));
}

TEST_F(TcpIpStore9x, WritesDhcpAndStaticSettingsAsTexts) {
    Seed(kNetTrans, "IPAddress", Text("192.168.1.10"));
    Seed(kNetTrans, "IPMask", Text("255.255.255.0"));
    Seed(kNetTrans, "DefaultGateway", Text("192.168.1.1"));
    Seed(kNames, "EnableDNS", Text("1"));
    Seed(kNames, "NameServer", Text("1.1.1.1"));
    Seed(kNames, "Domain", Text("home"));
    Seed(kNames, "Hostname", Text("pc98"));
    store.Devices.push_back(EntryOf("0002"));
    // The entry goes into Devices first because SetTCPIP_ConfigLan takes an index into that list,
    // whereas the read takes the entry itself.
    store.GetTCPIP_ConfigLan(store.Devices[0]);
    ASSERT_FALSE(store.Devices[0].IPConfig.DHCP);
    ASSERT_EQ(store.Devices[0].IPConfig.Domain, "home");

    // This reference points into the Devices vector. The push_back near the end may move the
    // elements, so c must not be used after it.
    netconfig::TIPConfig& c = store.Devices[0].IPConfig;
    c.DHCP = true;
    c.DNSDyn = true;
    c.Gateway = TIPOctets::Zero();
    c.Domain.clear();
    EXPECT_TRUE(store.SetTCPIP_ConfigLan(0));
    EXPECT_EQ(Stored(kNetTrans, "IPAddress"), Text("0.0.0.0"));
    EXPECT_EQ(Stored(kNetTrans, "IPMask"), Text("0.0.0.0"));
    EXPECT_EQ(Stored(kNetTrans, "DefaultGateway").type, platform::RegType::None);  // deleted
    EXPECT_EQ(Stored(kNetTrans, "NodeType"), Text("1"));
    EXPECT_EQ(Stored(kNames, "EnableDNS"), Text("0"));
    // A dynamic DNS keeps the value with an empty text, while a static DNS without a first server,
    // further down, deletes it.
    EXPECT_EQ(Stored(kNames, "NameServer"), Text(""));
    EXPECT_EQ(Stored(kNames, "Domain").type, platform::RegType::None);
    EXPECT_EQ(Stored(kNames, "Hostname"), Text("pc98"));

    // The round trip uses an entry that knows only its number, so both flags can come only from
    // the registry.
    TNDI_DEVICE back = EntryOf("0002");
    store.GetTCPIP_ConfigLan(back);
    EXPECT_TRUE(back.IPConfig.DHCP);
    EXPECT_TRUE(back.IPConfig.DNSDyn);

    // Static again, DNS 1 unset: "NameServer" goes.
    c.DHCP = false;
    c.IP = Ip("10", "0", "0", "2");
    c.Mask = Ip("255", "0", "0", "0");
    c.Gateway = Ip("10", "0", "0", "1");
    c.DNSDyn = false;
    c.DNS1 = TIPOctets::Zero();
    EXPECT_TRUE(store.SetTCPIP_ConfigLan(0));
    EXPECT_EQ(Stored(kNetTrans, "IPAddress"), Text("10.0.0.2"));
    EXPECT_EQ(Stored(kNetTrans, "DefaultGateway"), Text("10.0.0.1"));
    EXPECT_EQ(Stored(kNames, "EnableDNS"), Text("1"));
    EXPECT_EQ(Stored(kNames, "NameServer").type, platform::RegType::None);
    // An entry never read writes "..." nowhere: its gateway counts as none.
    store.Devices.push_back(EntryOf("0003"));
    // Nothing here has seeded NetTrans\0003, and the write is still expected to succeed.
    EXPECT_TRUE(store.SetTCPIP_ConfigLan(1));
    EXPECT_EQ(Stored("HKLM\\System\\CurrentControlSet\\Services\\Class\\NetTrans\\0003", "DefaultGateway").type,
              platform::RegType::None);
}

}  // namespace
}  // namespace wiz::test
