// The TCP/IP store in the layout of Windows 2000 and later, on the simulated
// registry: the card list, Netopia modems, reading and writing an interface.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/reg_bytes.h"
#include "unit/netconfig/tcpip_fixture.h"

namespace wiz::test {
namespace {

using netconfig::TIPConfig;
using netconfig::TIPOctets;
using netconfig::TNDI_DEVICE;

// The same text serves as a card's "ServiceName" and as the name of a subkey of Interfaces. That
// match is how the store gets from a card to its TCP/IP settings.
constexpr const char* kGuid = "{4D36E972-E325-11CE-BFC1-08002BE10318}";
constexpr const char* kNetopia = "HKLM\\SYSTEM\\CurrentControlSet\\Enum\\SW_NETOPIA\\NET_NET\\";
constexpr const char* kClass = "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Class\\";

std::string Iface() { return std::string(kInterfaces) + kGuid; }

// Takes the interface key away, so that the next case starts from none.
void DeleteInterfaceKey(sim::SimPc& pc) {
    platform::RegKey key;
    // A failed ASSERT leaves this helper but not the test that called it, which is why callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE. Without that, the next case would run on the
    // values of the last one.
    ASSERT_EQ(pc.registry.OpenKey(platform::Hive::LocalMachine,
                                  "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces",
                                  platform::RegAccess::AllAccess, false, &key),
              0u);
    pc.registry.DeleteKey(key, kGuid);
    pc.registry.CloseKey(key);
}

// An entry as the card list would give it, reduced to the service name, which is what the store
// needs to find the interface key.
TNDI_DEVICE EntryOf(const std::string& service) {
    TNDI_DEVICE e;
    e.W2K.ServiceName = service;
    return e;
}

// The NT platform gives W2000 from major version 5 on and NT4 for version 4; the other platforms,
// Win32s included, give Win9x. The record is changed after Install, so an answer remembered from
// the first call would fail at the NT4 case.
TEST(TcpIpFamily, ChosenFromTheVersionRecordOnEachCall) {
    sim::SimPc pc;
    pc.Install();
    struct Case {
        platform::OsVersion version;
        netconfig::TcpIpFamily family;
    } cases[] = {
        {Windows2000(), netconfig::TcpIpFamily::W2000},
        {WindowsXP(), netconfig::TcpIpFamily::W2000},
        {{platform::OsPlatform::WindowsNT, 6, 1, 7601, ""}, netconfig::TcpIpFamily::W2000},
        {WindowsNT4(), netconfig::TcpIpFamily::NT4},
        {Windows98(), netconfig::TcpIpFamily::Win9x},
        {{platform::OsPlatform::Windows9x, 4, 90, 3000, ""}, netconfig::TcpIpFamily::Win9x},
        {{platform::OsPlatform::Win32s, 3, 10, 0, ""}, netconfig::TcpIpFamily::Win9x},
    };
    for (const Case& c : cases) {
        pc.os.version = c.version;
        EXPECT_EQ(netconfig::RunningTcpIpFamily(), c.family) << c.version.major << "." << c.version.minor;
    }
    // This test does not use the fixture, so it has to take its local PC out of service itself.
    InstallPc(Pc{});
}

TEST_F(TcpIpStore, CardListGivesAnEntryPerSubkeyAndNetopiaOnlyWithAnInterface) {
    Seed(std::string(kCards) + "1", "Description", Text("Intel(R) PRO/100 VE"));
    Seed(std::string(kCards) + "1", "ProductName", Text("E100B"));
    Seed(std::string(kCards) + "1", "ServiceName", Text(kGuid));
    Seed(std::string(kCards) + "7", "ServiceName", Text("{no-description}"));  // no "Description"
    // Netopia: a modem with its interface, one whose driver has none, one of another class.
    Seed(std::string(kNetopia) + "0000", "class", Text("net"));
    // "Driver" is a path below the Class key. The store follows it to "NetCfgInstanceId", which
    // becomes the service name, and keeps the last part, "0003", as NetNum.
    Seed(std::string(kNetopia) + "0000", "Driver", Text("{4D36E972}\\0003"));
    Seed(std::string(kNetopia) + "0000", "DeviceDesc", Text("Netopia USB"));
    Seed(std::string(kNetopia) + "0000", "Mfg", Text("Netopia"));
    Seed(std::string(kClass) + "{4D36E972}\\0003", "NetCfgInstanceId", Text("{NETOPIA-IF}"));
    // The upper-case class must still count as "net". This modem then fails one step later,
    // because its driver key has no "NetCfgInstanceId".
    Seed(std::string(kNetopia) + "0001", "class", Text("NET"));
    Seed(std::string(kNetopia) + "0001", "Driver", Text("{4D36E972}\\0004"));
    Seed(std::string(kClass) + "{4D36E972}\\0004", "DriverDesc", Text("no instance id"));
    Seed(std::string(kNetopia) + "0002", "class", Text("Modem"));
    // This driver key does have an instance id, so the class "Modem" is the one reason for leaving
    // the device out. Were the class not checked, a fourth entry would appear.
    Seed(std::string(kNetopia) + "0002", "Driver", Text("{4D36E972}\\0003"));

    store.bUSBNetopia = true;
    ASSERT_TRUE(store.EnumNDIDevice());
    // Three entries: cards 1 and 7, then modem 0000. The check is fatal because the lines below
    // index the list.
    ASSERT_EQ(store.Devices.size(), 3u) << trace.Dump();
    const TNDI_DEVICE& card = store.Devices[0];
    EXPECT_EQ(card.Description, "Intel(R) PRO/100 VE");
    EXPECT_EQ(card.W2K.ProductName, "E100B");
    EXPECT_EQ(card.W2K.ServiceName, kGuid);
    EXPECT_FALSE(card.PCI || card.USB || card.USBNetopia);  // the card list sets no kind
    EXPECT_EQ(store.Devices[1].Description, "");            // appended without a description
    // The key does hold a "ServiceName", but without a "Description" it is not taken over. The
    // entry stays in the list, empty.
    EXPECT_EQ(store.Devices[1].W2K.ServiceName, "");
    const TNDI_DEVICE& modem = store.Devices[2];
    EXPECT_TRUE(modem.USBNetopia);
    EXPECT_EQ(modem.NetNum, "0003");
    EXPECT_EQ(modem.Description, "Netopia USB");
    EXPECT_EQ(modem.Manufacturer, "Netopia");
    EXPECT_EQ(modem.W2K.ServiceName, "{NETOPIA-IF}");
    EXPECT_TRUE(trace.Contains("ServiceName Found !! : {NETOPIA-IF}"));
    // One such line, for modem 0001, shows that it passed the class check and that 0002 did not
    // get as far as the look-up of the instance id.
    EXPECT_EQ(trace.Count("None NetCfgInstanceId"), 1u);

    // Enumeration appends; the 9x-only switches find nothing here.
    store.bPCI = store.bUSBNetopia = false;
    store.bUSB = store.bUSBST530 = true;
    store.EnumNDIDevice();
    EXPECT_EQ(store.Devices.size(), 3u);
    // The ISA switch alone reads the card list again. Nothing is compared with the entries already
    // there, so the two cards are added a second time: 3 + 2 = 5. A caller that wants a fresh list
    // has to empty Devices first.
    store.bISA = true;
    store.EnumNDIDevice();
    EXPECT_EQ(store.Devices.size(), 5u);
}

TEST_F(TcpIpStore, NoNetopiaKeyIsTraced) {
    // Turns the card list off, so that the Netopia search runs alone.
    store.bPCI = false;
    store.bUSBNetopia = true;
    store.EnumNDIDevice();
    EXPECT_TRUE(store.Devices.empty());
    EXPECT_TRUE(trace.Contains("None sub key for System\\CurrentControlSet\\Enum\\SW_Netopia\\NET_NET"));
}

// One interface key and what reading it must give. The values are seeded in the order listed, and
// a value left out of the list is absent from the key.
struct ReadCase {
    const char* what;
    std::vector<std::pair<std::string, platform::RegValue>> values;
    TIPConfig expected;
};

TIPConfig Config(bool dhcp, TIPOctets ip, TIPOctets mask, TIPOctets gw, bool dns_dyn, TIPOctets dns1, TIPOctets dns2,
                 std::string host, std::string domain) {
    TIPConfig c;
    c.DHCP = dhcp;
    c.IP = ip;
    c.Mask = mask;
    c.Gateway = gw;
    c.DNSDyn = dns_dyn;
    c.DNS1 = dns1;
    c.DNS2 = dns2;
    c.HostName = std::move(host);
    c.Domain = std::move(domain);
    return c;
}

// Compares field by field, so that a failure names the field, and goes on after a mismatch. A
// field added to TIPConfig goes unchecked until it gets a line here.
void ExpectConfig(const TIPConfig& got, const TIPConfig& want, const std::string& what) {
    EXPECT_EQ(got.DHCP, want.DHCP) << what;
    EXPECT_EQ(got.IP, want.IP) << what;
    EXPECT_EQ(got.Mask, want.Mask) << what;
    EXPECT_EQ(got.Gateway, want.Gateway) << what;
    EXPECT_EQ(got.DNSDyn, want.DNSDyn) << what;
    EXPECT_EQ(got.DNS1, want.DNS1) << what;
    EXPECT_EQ(got.DNS2, want.DNS2) << what;
    EXPECT_EQ(got.HostName, want.HostName) << what;
    EXPECT_EQ(got.Domain, want.Domain) << what;
}

TEST_F(TcpIpStore, ReadsAnInterfaceKey) {
    const TIPOctets zero = TIPOctets::Zero();
    const TIPOctets ip = Ip("192", "168", "1", "10"), mask = Ip("255", "255", "255", "0"),
                    gw = Ip("192", "168", "1", "1");
    const TIPOctets d1 = Ip("1", "1", "1", "1"), d2 = Ip("8", "8", "8", "8");
    // Before the read: what a key without "NameServer" leaves in place.
    const TIPOctets kept = Ip("9", "9", "9", "9");
    const std::vector<ReadCase> cases = {
        {"static address, two name servers",
         {{"EnableDHCP", Number(0)},
          {"IPAddress", Multi({"192.168.001.010"})},
          {"SubNetMask", Multi({"255.255.255.0"})},
          {"DefaultGateway", Multi({"192.168.1.1"})},
          {"NameServer", Text("1.1.1.1,8.8.8.8")},
          {"Hostname", Text("pc")},
          {"Domain", Text("home")}},
         Config(false, ip, mask, gw, false, d1, d2, "pc", "home")},
        {"DHCP ignores the stored address; an empty NameServer is automatic DNS",
         {{"EnableDHCP", Number(1)},
          {"IPAddress", Multi({"10.0.0.5"})},
          {"DefaultGateway", Multi({""})},
          {"NameServer", Text("")}},
         Config(true, zero, zero, zero, true, zero, zero, "", "")},
        {"two addresses in a multi-string read 0.0.0.0",
         {{"EnableDHCP", Number(0)},
          {"IPAddress", Multi({"192.168.1.10", "10.0.0.1"})},
          {"SubNetMask", Multi({"255.255.255.0", "255.0.0.0"})},
          {"DefaultGateway", Multi({"192.168.1.1"})},
          {"NameServer", Text(",,1.1.1.1,")}},
         Config(false, zero, zero, gw, false, d1, zero, "", "")},
        {"addresses of another type or missing read 0.0.0.0",
         {{"EnableDHCP", Number(0)}, {"IPAddress", Text("192.168.1.10")}, {"NameServer", Text(",")}},
         Config(false, zero, zero, zero, true, zero, zero, "", "")},
        {"no NameServer keeps the entry's DNS, host name and domain",
         {{"EnableDHCP", Number(1)}, {"Hostname", Text("ignored")}},
         Config(true, zero, zero, zero, false, kept, kept, "before", "before")},
    };
    for (const ReadCase& c : cases) {
        pc.registry.Seed(Iface(), "", {});
        for (const auto& [name, value] : c.values) Seed(Iface(), name, value);
        TNDI_DEVICE e = EntryOf(kGuid);
        // Filled in before the read, since the last case expects these very values back while the
        // others expect them replaced.
        e.IPConfig.DNS1 = e.IPConfig.DNS2 = kept;
        e.IPConfig.HostName = e.IPConfig.Domain = "before";
        store.GetTCPIP_ConfigLan(e);
        ExpectConfig(e.IPConfig, c.expected, c.what);
        // The next case starts from an empty key.
        ASSERT_NO_FATAL_FAILURE(DeleteInterfaceKey(pc));
    }
}

// Some warning of the store holds the text.
bool Warned(const MemoryTraceSink& sink, const std::string& text) {
    // The kind is checked along with the text, so the same words traced as an ordinary message do
    // not count. The search is case-sensitive.
    return std::any_of(sink.lines.begin(), sink.lines.end(), [&](const TraceLine& l) {
        return l.kind == TraceKind::Warning && l.text.find(text) != std::string::npos;
    });
}

// The bytes of a multi-string as the system stores them (UTF-16), with no
// terminator: what a careless tool leaves.
std::vector<std::uint8_t> Utf16Bytes(const std::string& ascii) {
    std::vector<std::uint8_t> bytes;
    for (char c : ascii) bytes.insert(bytes.end(), {static_cast<std::uint8_t>(c), 0});
    return bytes;
}

// Values of a type the store does not expect read as missing or empty, with
// a warning naming the value; nothing else is read from them, and reading
// writes nothing.
TEST_F(TcpIpStore, ValuesOfTheWrongTypeReadAsEmptyWithAWarning) {
    const TIPOctets zero = TIPOctets::Zero();
    const TIPOctets gw = Ip("192", "168", "1", "1");
    const platform::RegValue bytes = platform::RegValue::Binary({192, 168, 1, 10});
    struct Case {
        ReadCase read;
        const char* warning;  // "" for none
    } cases[] = {
        {{"a number for the address",
          {{"EnableDHCP", Number(0)}, {"IPAddress", Number(0x0A01A8C0)}, {"DefaultGateway", Multi({"192.168.1.1"})}},
          Config(false, zero, zero, gw, false, zero, zero, "", "")},
         "IPAddress n'est pas une liste de textes (type 4), lue vide"},
        {{"a text for the mask",
          {{"EnableDHCP", Number(0)}, {"SubNetMask", Text("255.255.255.0")}},
          Config(false, zero, zero, zero, false, zero, zero, "", "")},
         "SubNetMask n'est pas une liste de textes (type 1), lue vide"},
        {{"bytes for the gateway",
          {{"EnableDHCP", Number(1)}, {"DefaultGateway", bytes}},
          Config(true, zero, zero, zero, false, zero, zero, "", "")},
         "defaultgateway n'est pas une liste de textes (type 3), lue vide"},
        {{"an empty multi-string",
          {{"EnableDHCP", Number(0)}, {"IPAddress", Multi({})}},
          Config(false, zero, zero, zero, false, zero, zero, "", "")},
         ""},
        {{"an unterminated multi-string reads as the system gives it",
          {{"EnableDHCP", Number(0)},
           {"DefaultGateway", platform::RegValueFromBytes(platform::RegType::MultiString, Utf16Bytes("192.168.1.1"))}},
          Config(false, zero, zero, gw, false, zero, zero, "", "")},
         ""},
        {{"a multi-string with an empty first string",
          {{"EnableDHCP", Number(0)}, {"IPAddress", Multi({"", "10.0.0.1"})}},
          Config(false, zero, zero, zero, false, zero, zero, "", "")},
         ""},
        {{"a list for the DHCP switch",
          {{"EnableDHCP", Multi({"1"})}, {"IPAddress", Multi({"10.0.0.1"})}},
          Config(false, Ip("10", "0", "0", "1"), zero, zero, false, zero, zero, "", "")},
         "EnableDHCP n'est pas un nombre, lue vide"},
        {{"a number for the name servers",
          {{"EnableDHCP", Number(1)}, {"NameServer", Number(0x01010101)}},
          Config(true, zero, zero, zero, true, zero, zero, "", "")},
         "NameServer n'est pas un texte, lue vide"},
        {{"a list for the host name",
          {{"EnableDHCP", Number(1)}, {"NameServer", Text("1.1.1.1")}, {"Hostname", Multi({"pc", "autre"})}},
          Config(true, zero, zero, zero, false, Ip("1", "1", "1", "1"), zero, "", "")},
         "Hostname n'est pas un texte, lue vide"},
    };
    std::vector<std::string> changes;
    // Records the key of any change the simulated registry reports, which is how the loop can tell
    // that a read wrote nothing.
    Connection watch =
        pc.registry.OnChange.Connect([&](const sim::SimRegistry::Change& c) { changes.push_back(c.key); });
    for (const Case& c : cases) {
        pc.registry.Seed(Iface(), "", {});
        for (const auto& [name, value] : c.read.values) Seed(Iface(), name, value);
        trace.lines.clear();
        // Emptied after the seeding, so that what is found later comes from the read alone. The
        // trace is emptied too, since an earlier warning would fail the cases that expect none.
        changes.clear();
        TNDI_DEVICE e = EntryOf(kGuid);
        e.IPConfig.DNS1 = e.IPConfig.DNS2 = zero;  // what a key without "NameServer" leaves
        store.GetTCPIP_ConfigLan(e);
        ExpectConfig(e.IPConfig, c.read.expected, c.read.what);
        if (*c.warning) EXPECT_TRUE(Warned(trace, c.warning)) << c.read.what << "\n" << trace.Dump();
        else EXPECT_FALSE(Warned(trace, "Registre :")) << c.read.what << "\n" << trace.Dump();
        EXPECT_TRUE(changes.empty()) << c.read.what << ": the registry was written";
        ASSERT_NO_FATAL_FAILURE(DeleteInterfaceKey(pc));
    }
}

// A card whose description is of another type has none: the matcher
// passes over it.
TEST_F(TcpIpStore, ACardDescriptionOfAnotherTypeIsNoDescription) {
    // The description is present but unusable, and that differs from having none: the store goes
    // on to "ServiceName", as its own warning below shows. With no "Description" at all the
    // service name is not taken over.
    Seed(std::string(kCards) + "1", "Description", Number(42));
    Seed(std::string(kCards) + "1", "ServiceName", Multi({kGuid}));
    ASSERT_TRUE(store.EnumNDIDevice());
    ASSERT_EQ(store.Devices.size(), 1u);
    EXPECT_EQ(store.Devices[0].Description, "");
    EXPECT_EQ(store.Devices[0].W2K.ServiceName, "");
    EXPECT_TRUE(Warned(trace, "NetworkCards\\1\\Description n'est pas un texte, lue vide")) << trace.Dump();
    EXPECT_TRUE(Warned(trace, "NetworkCards\\1\\ServiceName n'est pas un texte, lue vide")) << trace.Dump();
}

TEST_F(TcpIpStore, AMissingInterfaceKeyReadsAsNoAddressAndIsNeitherCreatedNorWritten) {
    TNDI_DEVICE e = EntryOf("{MISSING}");
    // Set to something other than the expected result, so the checks prove that the failed read
    // resets these fields and does not merely leave them.
    e.IPConfig.DHCP = true;
    e.IPConfig.IP = Ip("1", "2", "3", "4");
    store.GetTCPIP_ConfigLan(e);
    EXPECT_FALSE(e.IPConfig.DHCP);
    EXPECT_EQ(e.IPConfig.IP, TIPOctets::Zero());
    EXPECT_EQ(e.IPConfig.Gateway, TIPOctets::Zero());
    EXPECT_TRUE(trace.Contains("Erreur lecture base de registre"));

    store.Devices.push_back(e);
    EXPECT_FALSE(store.SetTCPIP_ConfigLan(0));
    EXPECT_TRUE(trace.Contains("Erreur Ouverture base de registre"));
    EXPECT_TRUE(trace.Contains("SetTCPIP_ConfigLan = False"));
    EXPECT_FALSE(pc.registry.KeyExists(std::string(kInterfaces) + "{MISSING}"));
    // The list holds one entry, so index 5 is out of range. The store answers false and does not
    // reach past the end.
    EXPECT_FALSE(store.SetTCPIP_ConfigLan(5));  // no such entry
}

TEST_F(TcpIpStore, SwitchingToDhcpWithAutomaticDnsClearsNameServerAndGateway) {
    Seed(Iface(), "EnableDHCP", Number(0));
    Seed(Iface(), "IPAddress", Multi({"192.168.1.10"}));
    Seed(Iface(), "SubNetMask", Multi({"255.255.255.0"}));
    Seed(Iface(), "DefaultGateway", Multi({"192.168.1.1"}));
    Seed(Iface(), "NameServer", Text("1.1.1.1,8.8.8.8"));
    store.Devices.push_back(EntryOf(kGuid));
    // The read fills the entry with the old address and both name servers, and these stay in it
    // through the switch. The writes below must therefore follow the two flags, not the leftover
    // fields.
    store.GetTCPIP_ConfigLan(store.Devices[0]);
    ASSERT_FALSE(store.Devices[0].IPConfig.DHCP);
    // What the adapter manager does: DHCP, automatic DNS, gateway 0.0.0.0.
    store.Devices[0].IPConfig.DHCP = true;
    store.Devices[0].IPConfig.DNSDyn = true;
    store.Devices[0].IPConfig.Gateway = TIPOctets::Zero();
    ASSERT_TRUE(store.SetTCPIP_ConfigLan(0));

    EXPECT_EQ(Stored(Iface(), "EnableDHCP"), Number(1));
    EXPECT_EQ(Stored(Iface(), "IPAddress"), Multi({"0.0.0.0"}));
    EXPECT_EQ(Stored(Iface(), "SubNetMask"), Multi({"0.0.0.0"}));
    EXPECT_EQ(Stored(Iface(), "NameServer"), Text(""));
    EXPECT_EQ(Stored(Iface(), "DefaultGateway"), Multi({""}));
    EXPECT_TRUE(trace.Contains("Set IP by DHCP"));
    EXPECT_TRUE(trace.Contains("Purge DNS = \"\""));
    EXPECT_TRUE(trace.Contains("Set DNS by DHCP = True"));
    EXPECT_FALSE(trace.Contains("Write DNS"));
    EXPECT_TRUE(trace.Contains("SetTCPIP_ConfigLan = True"));

    // Reads into a new entry to close the circle: the empty "NameServer" comes back as automatic
    // DNS and the empty gateway string as 0.0.0.0.
    TNDI_DEVICE again = EntryOf(kGuid);
    store.GetTCPIP_ConfigLan(again);
    EXPECT_TRUE(again.IPConfig.DHCP);
    EXPECT_TRUE(again.IPConfig.DNSDyn);
    EXPECT_EQ(again.IPConfig.Gateway, TIPOctets::Zero());
}

// A refused write ends the switch there and the store answers false: refused
// at the DHCP switch (the value itself, or its key not opened for writing),
// the fixed settings stay whole; refused later, DHCP is on and the values
// after the refused one keep what they held.
TEST_F(TcpIpStore, ARefusedWriteEndsTheSwitchAndAnswersFalse) {
    struct Case {
        const char* call;
        const char* match;
        std::uint32_t dhcp;   // EnableDHCP afterwards
        const char* address;  // IPAddress afterwards
    } cases[] = {
        {"Registry.SetValue", "EnableDHCP", 0, "192.168.1.10"},
        {"Registry.CreateKey", "Interfaces", 0, "192.168.1.10"},
        {"Registry.SetValue", "SubNetMask", 1, "0.0.0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + c.match);
        trace.lines.clear();
        // Lifts the refusal set by the case before, then puts the static values back, since a
        // switch that stopped halfway has changed some of them.
        pc.faults.Clear();
        Seed(Iface(), "EnableDHCP", Number(0));
        Seed(Iface(), "IPAddress", Multi({"192.168.1.10"}));
        Seed(Iface(), "SubNetMask", Multi({"255.255.255.0"}));
        Seed(Iface(), "DefaultGateway", Multi({"192.168.1.1"}));
        Seed(Iface(), "NameServer", Text("1.1.1.1"));
        store.Devices.assign(1, EntryOf(kGuid));
        store.GetTCPIP_ConfigLan(store.Devices[0]);
        store.Devices[0].IPConfig.DHCP = true;
        store.Devices[0].IPConfig.DNSDyn = true;
        store.Devices[0].IPConfig.Gateway = TIPOctets::Zero();
        // Set after the seeding and the read, so that the refusal can strike nothing but the
        // switch itself. The last argument narrows it to calls that concern that value or key.
        pc.faults.Add(c.call, 5, c.match);

        EXPECT_FALSE(store.SetTCPIP_ConfigLan(0));
        EXPECT_EQ(Stored(Iface(), "EnableDHCP"), Number(c.dhcp));
        EXPECT_EQ(Stored(Iface(), "IPAddress"), Multi({c.address}));
        // The same in the three cases: the mask is either the refused value or comes after it, and
        // the gateway and name servers come later still.
        EXPECT_EQ(Stored(Iface(), "SubNetMask"), Multi({"255.255.255.0"}));
        EXPECT_EQ(Stored(Iface(), "DefaultGateway"), Multi({"192.168.1.1"}));
        EXPECT_EQ(Stored(Iface(), "NameServer"), Text("1.1.1.1"));
        EXPECT_TRUE(trace.Contains("Erreur écriture base de registre")) << trace.Dump();
        EXPECT_TRUE(trace.Contains("SetTCPIP_ConfigLan = False")) << trace.Dump();
    }
}

TEST_F(TcpIpStore, StaticSettingsAreWrittenAndReadBack) {
    // Makes the key without values. The store does not create an interface key and would answer
    // false without one.
    pc.registry.Seed(Iface(), "", {});
    struct Case {
        TIPOctets dns1, dns2;
        const char* name_server;
    } cases[] = {
        {Ip("1", "1", "1", "1"), Ip("8", "8", "8", "8"), "1.1.1.1,8.8.8.8"},
        {Ip("1", "1", "1", "1"), TIPOctets::Zero(), "1.1.1.1"},
        {TIPOctets::Zero(), Ip("8", "8", "8", "8"), ""},
    };
    for (const Case& c : cases) {
        store.Devices.assign(1, EntryOf(kGuid));
        // A reference into the list, taken after assign has replaced its content and used until
        // the next turn. Adding to Devices in between could leave it dangling.
        TIPConfig& cfg = store.Devices[0].IPConfig;
        cfg = Config(false, Ip("192", "168", "1", "10"), Ip("255", "255", "255", "0"), Ip("192", "168", "1", "1"),
                     false, c.dns1, c.dns2, "pc", "home");
        ASSERT_TRUE(store.SetTCPIP_ConfigLan(0));
        EXPECT_EQ(Stored(Iface(), "EnableDHCP"), Number(0));
        EXPECT_EQ(Stored(Iface(), "IPAddress"), Multi({"192.168.1.10"}));
        EXPECT_EQ(Stored(Iface(), "DefaultGateway"), Multi({"192.168.1.1"}));
        EXPECT_EQ(Stored(Iface(), "NameServer"), Text(c.name_server));
        EXPECT_EQ(Stored(Iface(), "Hostname"), Text("pc"));
        EXPECT_TRUE(trace.Contains(std::string("Write DNS = ") + c.name_server));
        // An empty "NameServer" reads back as automatic DNS, while the entry was written with
        // DNSDyn false, so that case cannot come back equal.
        if (*c.name_server) {
            TNDI_DEVICE back = EntryOf(kGuid);
            store.GetTCPIP_ConfigLan(back);
            ExpectConfig(back.IPConfig, cfg, c.name_server);
        }
    }
}

TEST_F(TcpIpStore, RegistryTextsAreKeptWithinTheirBound) {
    // The values are far larger than real ones: 100000 characters here, about 65000 for 5000
    // addresses of 12 characters with a separator, and 160000 for 20000 servers of 8. The
    // description must come out exactly at the bound, which shows that a long text is cut and not
    // refused.
    Seed(std::string(kCards) + "1", "Description", Text(std::string(100000, 'x')));
    Seed(std::string(kCards) + "1", "ServiceName", Text(kGuid));
    Seed(Iface(), "EnableDHCP", Number(0));
    std::vector<std::string> many(5000, "192.168.1.10");
    Seed(Iface(), "IPAddress", Multi(many));
    std::string servers;
    for (int i = 0; i < 20000; ++i) servers += "1.1.1.1,";
    Seed(Iface(), "NameServer", Text(servers));
    store.EnumNDIDevice();
    ASSERT_EQ(store.Devices.size(), 1u);
    EXPECT_EQ(store.Devices[0].Description.size(), netconfig::kMaxValueText);
    // Uses the entry built from the card list, so the long values take the ordinary way from card
    // to interface key.
    store.GetTCPIP_ConfigLan(store.Devices[0]);
    EXPECT_EQ(store.Devices[0].IPConfig.IP, TIPOctets::Zero());
    // Cutting removes the end of the text, so the first two servers are still whole.
    EXPECT_EQ(store.Devices[0].IPConfig.DNS2, Ip("1", "1", "1", "1"));
    // A traced line can be longer than the value it quotes, because a zero byte shows as the two
    // characters "\0". Twice the bound plus 100 leaves room for that and for the wording around
    // it.
    for (const TraceLine& line : trace.lines) EXPECT_LE(line.text.size(), 2 * netconfig::kMaxValueText + 100);
}

}  // namespace
}  // namespace wiz::test
