// The TCP/IP store in the layout of Windows NT4, on the simulated registry:
// the card list, each card's TCP/IP key, the shared names and the DHCP switch.
#include <gtest/gtest.h>

#include "unit/netconfig/tcpip_fixture.h"

namespace wiz::test {
namespace {

using netconfig::TIPOctets;
using netconfig::TNDI_DEVICE;

// E100B1 is the ServiceName seeded in SetUp, which is how a card's entry leads to this key. Change
// both together.
constexpr const char* kCardTcpIp = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\E100B1\\parameters\\tcpip";
constexpr const char* kNames = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters";
// SetUp seeds neither this key nor the DHCP service, so each test decides whether they exist.
constexpr const char* kDetect = "HKLM\\SYSTEM\\CurrentControlSet\\Enum\\Root\\LEGACY_NETDETECT\\0000";
constexpr const char* kDhcp = "HKLM\\SYSTEM\\CurrentControlSet\\Services\\DHCP";

// SetUp plants one card in the card list but none of its TCP/IP settings. Tests seed those as
// needed and reach the card's entry through Card().
class TcpIpStoreNT4 : public TcpIpStore {
protected:
    void SetUp() override {
        TcpIpStore::SetUp();
        UsePc(WindowsNT4());
        Seed(std::string(kCards) + "1", "Description", Text("Intel 82557"));
        Seed(std::string(kCards) + "1", "Manufacturer", Text("Intel"));
        Seed(std::string(kCards) + "1", "Title", Text("[1] Intel 82557"));
        Seed(std::string(kCards) + "1", "ProductName", Text("E100B"));
        Seed(std::string(kCards) + "1", "ServiceName", Text("E100B1"));
    }
    // The first call enumerates, later ones return the same entry, so edits made through Card()
    // stay until SetTCPIP_ConfigLan(0) writes them. The reference points into the vector and must
    // not be kept over a new enumeration. With no card found, at(0) throws.
    TNDI_DEVICE& Card() {
        if (store.Devices.empty()) store.EnumNDIDevice();
        return store.Devices.at(0);
    }
};

TEST_F(TcpIpStoreNT4, CardListFillsTheNT4Names) {
    // This card has a Title but no Description. It still counts as a device, yet its entry is
    // expected to keep an empty Title.
    Seed(std::string(kCards) + "2", "Title", Text("no description"));
    store.bPCI = false;
    store.EnumNDIDevice();
    EXPECT_TRUE(store.Devices.empty());  // neither PCI, ISA nor PCMCIA asked
    // Asking for PCMCIA alone brings up both cards, so the switches only decide whether the list
    // is read at all and do not sort cards by bus.
    store.bPCMCIA = true;
    store.EnumNDIDevice();
    ASSERT_EQ(store.Devices.size(), 2u);
    const TNDI_DEVICE& card = store.Devices[0];
    EXPECT_EQ(card.Description, "Intel 82557");
    EXPECT_EQ(card.Manufacturer, "Intel");
    EXPECT_EQ(card.NT4.Title, "[1] Intel 82557");
    EXPECT_EQ(card.NT4.ProductName, "E100B");
    EXPECT_EQ(card.NT4.ServiceName, "E100B1");
    // On NT4 only the NT4 names are filled; the W2K ones stay empty.
    EXPECT_EQ(card.W2K.ServiceName, "");
    EXPECT_EQ(store.Devices[1].NT4.Title, "");
}

TEST_F(TcpIpStoreNT4, NameServersSplitAtACommaOrAtASpace) {
    Seed(kCardTcpIp, "EnableDHCP", Number(0));
    Seed(kCardTcpIp, "IPAddress", Multi({"10.0.0.2"}));
    Seed(kCardTcpIp, "SubNetMask", Multi({"255.0.0.0"}));
    Seed(kCardTcpIp, "DefaultGateway", Multi({"10.0.0.1"}));
    Seed(kNames, "Hostname", Text("nt4"));
    Seed(kNames, "Domain", Text("corp"));
    struct Case {
        const char* name_server;  // nullptr: no value
        bool dns_dyn;
        TIPOctets dns1, dns2;
        const char* traced;
    } cases[] = {
        {"1.1.1.1 8.8.8.8", false, Ip("1", "1", "1", "1"), Ip("8", "8", "8", "8"), ""},
        {"1.1.1.1,8.8.8.8", false, Ip("1", "1", "1", "1"), Ip("8", "8", "8", "8"), ""},
        {" 1.1.1.1 ", false, Ip("1", "1", "1", "1"), TIPOctets::Zero(), ""},
        {"   ", true, TIPOctets::Zero(), TIPOctets::Zero(), "NT4 - NameServer Value Empty"},
        {nullptr, true, TIPOctets::Zero(), TIPOctets::Zero(), "NT4 - NameServer Key Not Found"},
    };
    for (const Case& c : cases) {
        if (c.name_server) {
            Seed(kNames, "NameServer", Text(c.name_server));
        } else {
            // The case before leaves a NameServer of three spaces, so the value has to be deleted
            // to test its absence. The path goes without "HKLM\" because the hive is its own
            // argument.
            platform::RegKey key;
            pc.registry.OpenKey(platform::Hive::LocalMachine, "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters",
                                platform::RegAccess::AllAccess, false, &key);
            pc.registry.DeleteValue(key, "NameServer");
            pc.registry.CloseKey(key);
        }
        TNDI_DEVICE& e = Card();
        store.GetTCPIP_ConfigLan(e);
        // A std::string must not be built from a null pointer, hence the substitute text.
        const std::string what = c.name_server ? c.name_server : "(none)";
        EXPECT_FALSE(e.IPConfig.DHCP) << what;
        EXPECT_EQ(e.IPConfig.IP, Ip("10", "0", "0", "2")) << what;
        EXPECT_EQ(e.IPConfig.Gateway, Ip("10", "0", "0", "1")) << what;
        EXPECT_EQ(e.IPConfig.HostName, "nt4");
        EXPECT_EQ(e.IPConfig.Domain, "corp");
        EXPECT_EQ(e.IPConfig.DNSDyn, c.dns_dyn) << what;
        EXPECT_EQ(e.IPConfig.DNS1, c.dns1) << what;
        EXPECT_EQ(e.IPConfig.DNS2, c.dns2) << what;
        // An empty text means that the case expects no particular trace line.
        if (*c.traced) {
            EXPECT_TRUE(trace.Contains(c.traced)) << what;
        }
    }
}

TEST_F(TcpIpStoreNT4, DhcpSwitchesTheDetectionAndTheDhcpService) {
    Seed(kCardTcpIp, "EnableDHCP", Number(0));
    Seed(kCardTcpIp, "IPAddress", Multi({"10.0.0.2"}));
    Seed(kCardTcpIp, "DefaultGateway", Multi({"10.0.0.1"}));
    // Both switches start at values other than those expected after the write, StatusFlags 0 to
    // become 8 and Start 4 (disabled) to become 2 (automatic), so the checks show that they were
    // written.
    Seed(kDetect, "StatusFlags", Number(0));
    Seed(kDhcp, "Start", Number(4));
    Seed(kNames, "NameServer", Text("1.1.1.1"));
    store.GetTCPIP_ConfigLan(Card());
    Card().IPConfig.DHCP = true;
    Card().IPConfig.DNSDyn = true;
    Card().IPConfig.Gateway = TIPOctets::Zero();
    EXPECT_TRUE(store.SetTCPIP_ConfigLan(0)) << trace.Dump();

    EXPECT_EQ(Stored(kDetect, "StatusFlags"), Number(8));
    EXPECT_EQ(Stored(kDetect, "ActiveService"), Text("NetDetect"));
    // Only StatusFlags was seeded, so the write must have created the Control subkey.
    EXPECT_TRUE(pc.registry.KeyExists(std::string(kDetect) + "\\Control"));
    EXPECT_EQ(Stored(kDhcp, "Start"), Number(2));
    EXPECT_EQ(Stored(kCardTcpIp, "EnableDHCP"), Number(1));
    EXPECT_EQ(Stored(kCardTcpIp, "IPAddress"), Multi({"0.0.0.0"}));
    EXPECT_EQ(Stored(kCardTcpIp, "SubNetMask"), Multi({"0.0.0.0"}));
    // With no gateway, NT4 keeps the value as a list of one empty text, where the 9x layout
    // deletes it.
    EXPECT_EQ(Stored(kCardTcpIp, "DefaultGateway"), Multi({""}));
    EXPECT_EQ(Stored(kNames, "NameServer"), Text(""));
    EXPECT_TRUE(trace.Contains("LEGACY_NETDETECT : Write StatusFlag = 8"));
    EXPECT_TRUE(trace.Contains("DHCP Service = Automatic Mode"));
    EXPECT_TRUE(trace.Contains("Purge IP Address"));

    TNDI_DEVICE back = Card();
    store.GetTCPIP_ConfigLan(back);
    EXPECT_TRUE(back.IPConfig.DHCP);
    EXPECT_TRUE(back.IPConfig.DNSDyn);
}

// Two writes on one entry: the first asks for DHCP with none of the three keys present, the second
// for a static address once the card's key exists.
TEST_F(TcpIpStoreNT4, MissingKeysFailTheWriteButTheRestIsWritten) {
    // No LEGACY_NETDETECT, no DHCP service, no card key.
    Card().IPConfig.DHCP = true;
    Card().IPConfig.DNSDyn = false;
    Card().IPConfig.DNS1 = Ip("1", "1", "1", "1");
    Card().IPConfig.DNS2 = Ip("8", "8", "8", "8");
    Card().IPConfig.HostName = "nt4";
    // The result is false, but each key that cannot be opened is only traced and skipped, and the
    // write goes on to the shared names. The three missing keys must not be created along the way.
    EXPECT_FALSE(store.SetTCPIP_ConfigLan(0));
    EXPECT_TRUE(trace.Contains("TCPIP_COnfig - Erreur ouverture registry LEGACY_NETDETECT"));
    EXPECT_TRUE(trace.Contains("TCPIP_COnfig - Erreur ouverture registry DHCP"));
    EXPECT_TRUE(trace.Contains("TCPIP_COnfig - Erreur ouverture registry TCPIP"));
    EXPECT_FALSE(pc.registry.KeyExists(kDetect));
    EXPECT_FALSE(pc.registry.KeyExists(kDhcp));
    EXPECT_FALSE(pc.registry.KeyExists(kCardTcpIp));
    // This test did not seed the names key either, yet it is written. The two servers are joined
    // by a space, one of the separators the read accepts.
    EXPECT_EQ(Stored(kNames, "NameServer"), Text("1.1.1.1 8.8.8.8"));
    EXPECT_EQ(Stored(kNames, "Hostname"), Text("nt4"));

    // Static, with the card's key there: the DHCP switch is left alone.
    Seed(kCardTcpIp, "EnableDHCP", Number(1));
    Card().IPConfig.DHCP = false;
    Card().IPConfig.IP = Ip("10", "0", "0", "2");
    Card().IPConfig.Mask = Ip("255", "0", "0", "0");
    Card().IPConfig.Gateway = Ip("10", "0", "0", "1");
    EXPECT_TRUE(store.SetTCPIP_ConfigLan(0));
    EXPECT_EQ(Stored(kCardTcpIp, "EnableDHCP"), Number(0));
    EXPECT_EQ(Stored(kCardTcpIp, "IPAddress"), Multi({"10.0.0.2"}));
    EXPECT_EQ(Stored(kCardTcpIp, "DefaultGateway"), Multi({"10.0.0.1"}));
    EXPECT_FALSE(pc.registry.KeyExists(kDhcp));
}

TEST_F(TcpIpStoreNT4, AMissingCardKeyReadsAsNoAddress) {
    Seed(kNames, "NameServer", Text("1.1.1.1"));
    TNDI_DEVICE& e = Card();
    // DHCP is set beforehand so that the check below shows the failed read resetting it, not just
    // leaving a default.
    e.IPConfig.DHCP = true;
    store.GetTCPIP_ConfigLan(e);
    EXPECT_TRUE(trace.Contains("NT4 - Erreur OpenKey"));
    EXPECT_FALSE(e.IPConfig.DHCP);
    EXPECT_EQ(e.IPConfig.IP, TIPOctets::Zero());
    EXPECT_EQ(e.IPConfig.DNS1, Ip("1", "1", "1", "1"));  // the shared names are still read
}

}  // namespace
}  // namespace wiz::test
