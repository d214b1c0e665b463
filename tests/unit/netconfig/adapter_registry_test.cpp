// The adapter manager against the registry's TCP/IP store, on the simulated
// registry: how an adapter finds its entry on each system, the listing from
// the store when the IP helper library is unusable, and the switch to DHCP.
#include <gtest/gtest.h>

#include "netconfig_impl/adapter_manager.h"
#include "netconfig_impl/list_manipul_check_tcpip.h"
#include "unit/netconfig/tcpip_fixture.h"

namespace wiz::test {
namespace {

using netconfig::TAdapter;
using netconfig::TAdapterManager;

constexpr const char* kNT4Cards = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\";

class AdapterRegistry : public TcpIpStore {
protected:
    // A PC whose IP helper library is missing: the manager lists from the store.
    void WithoutIpHelper() {
        Pc without = ThePc();
        without.ip_helper = nullptr;
        InstallPc(without);
    }
    void SeedCard2K(const std::string& n, const std::string& description, const std::string& guid) {
        Seed(std::string(kCards) + n, "Description", Text(description));
        Seed(std::string(kCards) + n, "ServiceName", Text(guid));
    }
    void SeedCardNT4(const std::string& n, const std::string& description, const std::string& service,
                     const std::string& ip) {
        Seed(std::string(kCards) + n, "Description", Text(description));
        Seed(std::string(kCards) + n, "ServiceName", Text(service));
        Seed(kNT4Cards + service + "\\parameters\\tcpip", "EnableDHCP", Number(0));
        Seed(kNT4Cards + service + "\\parameters\\tcpip", "IPAddress", Multi({ip}));
    }
};

TEST_F(AdapterRegistry, EachSystemMatchesAdaptersToEntriesByItsOwnRule) {
    struct Case {
        const char* what;
        const char* guid;
        const char* description;
        const char* address;
        const char* adapter_name;
        int index;
    };
    // NT4 (as 98 and 98 SE): names, address and Soundex codes.
    UsePc(WindowsNT4());
    SeedCardNT4("1", "Intel 82557", "E100B1", "10.0.0.5");
    SeedCardNT4("2", "Realtek RTL8139 Family PCI Fast Ethernet NIC", "RTL1", "0.0.0.0");
    const Case nt4[] = {
        {"description, case ignored", "", "INTEL 82557", "", "", 0},
        {"address", "", "Other", "10.0.0.5", "", 0},
        {"no address is no match", "", "Other", "0.0.0.0", "", -1},
        {"Soundex codes of length 4", "", "Intel 82559 Fast Ethernet", "", "", 0},
        {"fuzzy Soundex test", "", "Carte Realtek RTL8139 Family", "", "", 1},
        {"reported name", "", "Nothing", "", "intel 82557", 0},
        {"fuzzy test of the reported name", "", "Nothing", "", "Carte Realtek RTL8139 Family", 1},
        {"the identifier does not count", "E100B1", "Nothing", "", "", -1},
    };
    for (const Case& c : nt4) {
        netconfig::TListManipul_CheckTCPIP matcher(channel, netconfig::ClassifyOs(WindowsNT4()));
        std::string name = "untouched";
        EXPECT_EQ(matcher.Find(c.guid, c.description, c.address, c.adapter_name, &name), c.index) << c.what;
        EXPECT_EQ(name, c.index == 0   ? "Intel 82557"
                        : c.index == 1 ? "Realtek RTL8139 Family PCI Fast Ethernet NIC"
                                       : "untouched")
            << c.what;
    }

    // 2000 and later: the identifier against the interface's, case ignored.
    UsePc(WindowsXP());
    SeedCard2K("4", "Intel 82557", "{AAAA-1111}");
    SeedCard2K("5", "Realtek RTL8139", "{BBBB-2222}");
    // The NT4 cards 1 and 2 stay in the same card list, before these.
    const Case xp[] = {
        {"identifier", "{bbbb-2222}", "Nothing", "", "", 3},
        {"the description does not count", "{CCCC}", "Intel 82557", "10.0.0.5", "Intel 82557", -1},
        {"no identifier", "", "Intel 82557", "", "", -1},
    };
    for (const Case& c : xp) {
        netconfig::TListManipul_CheckTCPIP matcher(channel, netconfig::ClassifyOs(WindowsXP()));
        std::string name;
        EXPECT_EQ(matcher.Find(c.guid, c.description, c.address, c.adapter_name, &name), c.index) << c.what;
    }
}

TEST_F(AdapterRegistry, WithoutIpHelperTheStoreListsTheAdaptersAndGetDeviceAnswersZero) {
    const std::string kStatic = "{AAAA-1111}", kDhcp = "{BBBB-2222}";
    SeedCard2K("1", "Realtek RTL8139", kStatic);
    SeedCard2K("2", "Remote NDIS based Device", kDhcp);
    SeedCard2K("3", "", "{no-description}");
    Seed(kInterfaces + kStatic, "EnableDHCP", Number(0));
    Seed(kInterfaces + kStatic, "IPAddress", Multi({"10.1.2.3"}));
    Seed(kInterfaces + kStatic, "SubNetMask", Multi({"255.255.255.0"}));
    Seed(kInterfaces + kStatic, "DefaultGateway", Multi({"10.1.2.254"}));
    Seed(kInterfaces + kStatic, "NameServer", Text("10.0.0.1,10.0.0.2"));
    Seed(kInterfaces + kDhcp, "EnableDHCP", Number(1));
    Seed(kInterfaces + kDhcp, "NameServer", Text(""));
    WithoutIpHelper();

    TAdapterManager manager;
    manager.SetCodeSiteSpeak(true);
    manager.USB_Default_Gateway = "192.168.1.254";
    manager.SetStr_ExcludeAdapters("WiFi;");
    EXPECT_FALSE(manager.IPHelper_Supported());
    EXPECT_EQ(manager.getDevice(false, "", netconfig::kStoredList, netconfig::kStoredList), 0);
    ASSERT_EQ(manager.Count(), 2) << trace.Dump();

    const TAdapter& fixed = *manager.GetObject(0);
    EXPECT_EQ(fixed.Description, "Realtek RTL8139");
    EXPECT_EQ(fixed.AdapterNameInRegistry, "Realtek RTL8139");
    EXPECT_EQ(fixed.IPaddresseList, std::vector<std::string>{"10.1.2.3"});
    EXPECT_EQ(fixed.Mask, "255.255.255.0");
    EXPECT_EQ(fixed.IPDefaultGateway, "10.1.2.254");
    EXPECT_FALSE(fixed.DHCPactif);
    EXPECT_FALSE(fixed.DNSActif);
    EXPECT_EQ(fixed.DNS1, "10.0.0.1");
    EXPECT_EQ(fixed.DNS2, "10.0.0.2");
    EXPECT_EQ(fixed.RegistryIndex(), 0);
    EXPECT_FALSE(fixed.Connected);  // nothing answers on this PC's network

    const TAdapter& dhcp = *manager.GetObject(1);
    EXPECT_TRUE(dhcp.DHCPactif);
    EXPECT_TRUE(dhcp.DNSActif);
    EXPECT_TRUE(dhcp.IPaddresseList.empty());
    EXPECT_EQ(dhcp.IPDefaultGateway, "192.168.1.254");  // the USB default gateway
    EXPECT_EQ(dhcp.CHeckTCPIP_DNS1, "");
    EXPECT_TRUE(trace.Contains("Interface NOT Connected All Ping Reply =>not respond."));
}

TEST_F(AdapterRegistry, SwitchToDhcpWritesTheEntryAndLeavesTheAdapterAsItWas) {
    const std::string kGuid = "{AAAA-1111}";
    SeedCard2K("1", "Realtek RTL8139", kGuid);
    Seed(kInterfaces + kGuid, "EnableDHCP", Number(0));
    Seed(kInterfaces + kGuid, "IPAddress", Multi({"10.1.2.3"}));
    Seed(kInterfaces + kGuid, "SubNetMask", Multi({"255.255.255.0"}));
    Seed(kInterfaces + kGuid, "DefaultGateway", Multi({"10.1.2.254"}));
    Seed(kInterfaces + kGuid, "NameServer", Text("10.0.0.1"));
    Seed(kInterfaces + kGuid, "Hostname", Text("pc-salon"));
    WithoutIpHelper();

    TAdapterManager manager;
    manager.SetCodeSiteSpeak(true);
    manager.getDevice(false, "", "", "");
    netconfig::TAdapterRead* adapter = manager.GetObject(0);
    ASSERT_NE(adapter, nullptr) << trace.Dump();
    EXPECT_TRUE(adapter->SetDhcpDNSEnable());
    EXPECT_TRUE(trace.Contains("TAdapterManager.SetDhcpDNSEnable=Reconfiguration"));
    EXPECT_TRUE(trace.Contains("Reconfig Possible"));

    EXPECT_EQ(Stored(kInterfaces + kGuid, "EnableDHCP").dword, 1u);
    EXPECT_EQ(Stored(kInterfaces + kGuid, "IPAddress").strings, std::vector<std::string>{"0.0.0.0"});
    EXPECT_EQ(Stored(kInterfaces + kGuid, "NameServer").text, "");
    const platform::RegValue gateway = Stored(kInterfaces + kGuid, "DefaultGateway");
    EXPECT_TRUE(gateway.strings.empty() || gateway.strings == std::vector<std::string>{""});
    EXPECT_EQ(Stored(kInterfaces + kGuid, "Hostname").text, "pc-salon");  // kept as read
    // The adapter reads the new state only with a refresh.
    EXPECT_FALSE(adapter->GetDHCP());
    EXPECT_EQ(adapter->GetIP(), "10.1.2.3");

    // A position outside the list reads empty and switches nothing.
    netconfig::TAdapterRead stray(manager);
    stray.IndiceAdapterManagerForSet = 5;
    EXPECT_EQ(stray.GetDescription(), "");
    EXPECT_FALSE(stray.SetDhcpDNSEnable());
}

}  // namespace
}  // namespace wiz::test
