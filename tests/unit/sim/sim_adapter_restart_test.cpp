// Cause and effect on a wired adapter: the TCP/IP settings switched in the
// registry change nothing until the device restarts; a restart takes the
// adapter down for its restart time, after which it comes back with what the
// registry says (DHCP: an address from the box after the LAN's delay).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

using namespace platform;

// Builds one-card worlds as JSON, edits the card's TCP/IP values through the registry and restarts
// it through the adapter model or the device installer, then reads the outcome from CurrentIp, the
// IP helper and WMI. A table of Windows families holds the keys and value types of each system, so
// both switching tests run the same steps on XP, NT 4 and 98. Time moves through the virtual loop,
// which lets checks sit one millisecond either side of an event. Registry writes must come before
// the restart that is to pick them up.
constexpr char kCardId[] = "PCI\\VEN_8086&DEV_1229\\BUS_00&DEV_0B&FUNC_00";

// A static card on the box's wired LAN; the box's DHCP answers after 5 s, a
// restart takes 3 s.
std::string World(const std::string& os, bool dhcp = false) {
    // The os text and the dhcp flag are spliced between raw strings. The double backslashes inside
    // them are JSON escapes, so the loaded instance_id equals kCardId. With dhcp true the fixed
    // address stays in the text, but the card starts on its lease from the box.
    return R"({"os": )" + os + R"(, "ethernet": {"box_lan": {"dhcp": {"delay_ms": 5000}}, "adapters": [
      {"description": "Carte", "guid": "{AAAA0000-0000-0000-0000-000000000001}", "driver": "E100B",
       "instance_id": "PCI\\VEN_8086&DEV_1229\\BUS_00&DEV_0B&FUNC_00", "restart_ms": 3000,
       "dhcp": )" + (dhcp ? "true" : "false") +
           R"(, "address": "10.0.0.20", "mask": "255.255.255.0", "gateway": "10.0.0.1"}]}})";
}

// Writes values through the registry slice, as the program does.
void Write(sim::SimPc& pc, const std::string& key, const std::vector<std::pair<std::string, RegValue>>& values) {
    RegKey k = 0;
    // Opened without creating: a wrong path for a family fails here instead of making a new key
    // that nobody reads. The ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(pc.registry.OpenKey(Hive::LocalMachine, key, RegAccess::AllAccess, false, &k), kErrorSuccess) << key;
    // Only the listed values are written, so those a family leaves out, such as the gateway on NT
    // 4, stay untouched.
    for (const auto& [name, value] : values) ASSERT_EQ(pc.registry.SetValue(k, name, value), kErrorSuccess);
    pc.registry.CloseKey(k);
}

// One Windows family: how a world describes it and how its TCP/IP settings are switched. Both
// functions only edit the registry; the restart is left to the test.
struct Family {
    const char* name;
    // A JSON object as text, pasted unquoted after the os key in World.
    const char* os;
    std::function<void(sim::SimPc&)> switch_to_dhcp;
    std::function<void(sim::SimPc&, const std::string&)> switch_to_static;
};

// The keys below depend on the guid and the driver name given in World; changing either there
// means changing it here, or Write finds no key to open.
const Family kFamilies[] = {
    {"XP", R"({"platform": "nt", "major": 5, "minor": 1})",
     [](sim::SimPc& pc) {
         // On NT systems these values are multi-strings, since an interface can hold several
         // addresses, with masks matched by position. The empty list clears the gateway.
         Write(pc, "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{AAAA0000-0000-0000-0000-000000000001}",
               {{"EnableDHCP", RegValue::DWord(1)},
                {"IPAddress", RegValue::Multi({"0.0.0.0"})},
                {"SubnetMask", RegValue::Multi({"0.0.0.0"})},
                {"DefaultGateway", RegValue::Multi({})},
                {"NameServer", RegValue::String("")}});
     },
     [](sim::SimPc& pc, const std::string& address) {
         // Gateway and name server are left alone. The test's new address is in the box's own
         // subnet, so the box is reached without a gateway.
         Write(pc, "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{AAAA0000-0000-0000-0000-000000000001}",
               {{"EnableDHCP", RegValue::DWord(0)},
                {"IPAddress", RegValue::Multi({address})},
                {"SubnetMask", RegValue::Multi({"255.255.255.0"})}});
     }},
    {"NT4", R"({"platform": "nt", "major": 4, "minor": 0, "build": 1381})",
     [](sim::SimPc& pc) {
         // NT 4 keeps the settings under the service of the card, not under its GUID: E100B1 is
         // the driver name E100B from World with a number added.
         Write(pc, "SYSTEM\\CurrentControlSet\\Services\\E100B1\\Parameters\\Tcpip",
               {{"EnableDHCP", RegValue::DWord(1)}, {"IPAddress", RegValue::Multi({"0.0.0.0"})}});
     },
     [](sim::SimPc& pc, const std::string& address) {
         Write(pc, "SYSTEM\\CurrentControlSet\\Services\\E100B1\\Parameters\\Tcpip",
               {{"EnableDHCP", RegValue::DWord(0)},
                {"IPAddress", RegValue::Multi({address})},
                {"SubnetMask", RegValue::Multi({"255.255.255.0"})}});
     }},
    {"98", R"({"platform": "9x", "major": 4, "minor": 10, "build": 2222})",
     [](sim::SimPc& pc) {
         Write(pc, "System\\CurrentControlSet\\Services\\Class\\NetTrans\\0000",
               {{"IPAddress", RegValue::String("0.0.0.0")}, {"IPMask", RegValue::String("0.0.0.0")}});
     },
     [](sim::SimPc& pc, const std::string& address) {
         Write(pc, "System\\CurrentControlSet\\Services\\Class\\NetTrans\\0000",
               {{"IPAddress", RegValue::String(address)}, {"IPMask", RegValue::String("255.255.255.0")}});
     }},
};

std::string AddressNow(sim::SimPc& pc) { return pc.ethernet.CurrentIp(pc.ethernet.adapters[0]).address; }

// Runs the same timeline for each family. The lease delay counts from the moment the card is back,
// so the address arrives 3000 + 5000 = 8000 ms after the call to Restart.
TEST(SimAdapterRestart, AnAdapterSwitchedToDhcpAndRestartedTakesTheBoxsAddressAfterTheDelay) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        sim::SimPc pc;
        pc.LoadWorld(World(f.os));
        SimLoop& loop = *pc.VirtualLoop();
        ASSERT_EQ(AddressNow(pc), "10.0.0.20");
        EXPECT_FALSE(pc.box_link());

        // The registry switch alone changes nothing.
        f.switch_to_dhcp(pc);
        // A minute is far more than restart and lease delay together, so an effect of the write
        // would have shown by now.
        loop.AdvanceBy(60000);
        EXPECT_EQ(AddressNow(pc), "10.0.0.20");
        EXPECT_FALSE(pc.ethernet.adapters[0].settings.dhcp);

        // The restart: down for 3 s, then DHCP, the box's answer 5 s later.
        ASSERT_TRUE(pc.ethernet.Restart(kCardId));
        EXPECT_TRUE(pc.ethernet.adapters[0].restarting);
        EXPECT_EQ(AddressNow(pc), "0.0.0.0");
        // A restarting card is off its LAN altogether, not merely without an address.
        EXPECT_TRUE(pc.ethernet.Attachments().empty());
        // 2999 ms and then 1 pin the edge: still down just before 3000, up exactly at it.
        loop.AdvanceBy(2999);
        EXPECT_TRUE(pc.ethernet.adapters[0].restarting);
        loop.AdvanceBy(1);
        EXPECT_FALSE(pc.ethernet.adapters[0].restarting);
        // Only now has the value written to the registry more than a minute ago reached the
        // adapter's own settings.
        EXPECT_TRUE(pc.ethernet.adapters[0].settings.dhcp);
        EXPECT_EQ(pc.ethernet.adapters[0].restarts, 1u);
        // The card has been up for 4999 ms here, one short of the box's delay.
        loop.AdvanceBy(4999);
        EXPECT_EQ(AddressNow(pc), "0.0.0.0");
        loop.AdvanceBy(1);
        sim::IpSettings leased = pc.ethernet.CurrentIp(pc.ethernet.adapters[0]);
        EXPECT_EQ(leased.address + " " + leased.gateway, "192.168.1.150 192.168.1.254");
        EXPECT_TRUE(pc.box_link());
        // The IP helper says so too.
        pc.ip_helper.Load();
        std::optional<IpAdaptersAnswer> answer;
        CallHandle call = pc.ip_helper.GetAdaptersInfo([&](IpAdaptersAnswer a) { answer = a; });
        // The answer is delivered by the loop, so the loop has to run. The wait is bounded, and
        // the ASSERT after it keeps an empty optional from being read.
        loop.WaitUntil([&] { return answer.has_value(); }, 1000);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->adapters[0].dhcp_enabled);
        EXPECT_EQ(answer->adapters[0].dhcp_servers[0].address, "192.168.1.254");
    }
}

// Goes the other way, from a lease to a fixed address. The address is there 3000 ms after the
// restart, where DHCP would have needed 5000 more.
TEST(SimAdapterRestart, AnAdapterSwitchedToAFixedAddressHoldsItRightAfterItsRestart) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        sim::SimPc pc;
        pc.LoadWorld(World(f.os, true));
        SimLoop& loop = *pc.VirtualLoop();
        // A card that is plugged in when the world loads already has its lease; the 5 s delay
        // applies to one that comes up later.
        ASSERT_EQ(AddressNow(pc), "192.168.1.150");
        f.switch_to_static(pc, "192.168.1.44");
        ASSERT_TRUE(pc.ethernet.Restart("carte"));  // by description, case ignored
        loop.AdvanceBy(3000);
        EXPECT_EQ(AddressNow(pc), "192.168.1.44");
        EXPECT_TRUE(pc.box_link());
    }
}

// Takes a single card through its states in order, so each step builds on the one before and the
// restart count carries over.
TEST(SimAdapterRestart, DeviceStateChangesRestartDisableAndEnable) {
    sim::SimPc pc;
    pc.LoadWorld(World(kFamilies[0].os, true));
    SimLoop& loop = *pc.VirtualLoop();
    // A reference, so the checks below see the live state. Loading another world would replace the
    // adapters, so none may be loaded while it is in use.
    auto& card = pc.ethernet.adapters[0];
    // An unknown device is reported as false by Restart and as an error code by ChangeState.
    EXPECT_FALSE(pc.ethernet.Restart("Autre carte"));
    EXPECT_EQ(pc.ethernet.ChangeState("PCI\\VEN_0000\\X\\Y", DeviceStateChange::PropertyChange),
              sim::SimEthernet::kNoSuchDevice);

    // A restart asked during a restart starts over.
    EXPECT_EQ(pc.ethernet.ChangeState(kCardId, DeviceStateChange::PropertyChange), kErrorSuccess);
    // The first restart would end at 3000 ms. The second, asked at 2000, moves the end to 5000:
    // the card is still down at 4000 and up at 5000.
    loop.AdvanceBy(2000);
    pc.ethernet.Restart(kCardId);
    loop.AdvanceBy(2000);
    EXPECT_TRUE(card.restarting);
    loop.AdvanceBy(1000);
    EXPECT_FALSE(card.restarting);
    // Two requests but one completed restart: the one cut short is not counted.
    EXPECT_EQ(card.restarts, 1u);

    // Disabled, it stays down whatever happens, and stays listed.
    EXPECT_EQ(pc.ethernet.ChangeState(kCardId, DeviceStateChange::Disable), kErrorSuccess);
    // The request is answered with success though a disabled card does not react to it, so the
    // return code alone does not prove a restart.
    EXPECT_EQ(pc.ethernet.ChangeState(kCardId, DeviceStateChange::PropertyChange), kErrorSuccess);
    loop.AdvanceBy(60000);
    EXPECT_EQ(AddressNow(pc), "0.0.0.0");
    EXPECT_EQ(pc.ethernet.Devices().size(), 1u);
    // Enabled, it starts as after a restart.
    EXPECT_EQ(pc.ethernet.ChangeState(kCardId, DeviceStateChange::Enable), kErrorSuccess);
    loop.AdvanceBy(3000 + 5000);
    EXPECT_EQ(AddressNow(pc), "192.168.1.150");
    // Enabling counts as a restart and the change sent while disabled does not: 1 + 1 = 2.
    EXPECT_EQ(card.restarts, 2u);
}

TEST(SimAdapterRestart, AnAdapterThatFindsNoSettingsComesBackWithoutAddress) {
    sim::SimPc pc;
    pc.LoadWorld(World(kFamilies[0].os, true));
    RegKey k = 0;
    ASSERT_EQ(pc.registry.OpenKey(Hive::LocalMachine, "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces",
                                  RegAccess::AllAccess, false, &k),
              kErrorSuccess);
    // The card was on DHCP before, yet stays without an address for a whole minute: a missing key
    // leads back neither to DHCP nor to the old settings.
    ASSERT_EQ(pc.registry.DeleteKey(k, "{AAAA0000-0000-0000-0000-000000000001}"), kErrorSuccess);
    pc.ethernet.Restart(kCardId);
    pc.VirtualLoop()->AdvanceBy(60000);
    EXPECT_EQ(AddressNow(pc), "0.0.0.0");
    EXPECT_TRUE(sim::SimEthernet::Operational(pc.ethernet.adapters[0]));  // up, without address
}

// The PC's own device installer and WMI see the wired adapters: a property
// change sent through the installer restarts the card, and WMI's
// Win32_NetworkAdapter says whether it is connected.
TEST(SimAdapterRestart, TheDeviceInstallerAndWmiOfThePcSeeTheWiredAdapters) {
    sim::SimPc pc;
    pc.LoadWorld(World(kFamilies[0].os, true));
    SimLoop& loop = *pc.VirtualLoop();
    auto& card = pc.ethernet.adapters[0];

    // Each call sends a new query and moves the clock by 1000 ms to let the answer come, so
    // calling it uses up time in the sequence below.
    auto connected = [&pc, &loop] {
        std::optional<WmiAnswer> answer;
        // In WMI's numbering, a NetConnectionStatus of 2 means connected.
        auto call = pc.wmi.Query({.wql = "SELECT Description, NetConnectionStatus FROM Win32_NetworkAdapter WHERE "
                                          "PhysicalAdapter='True' AND NetConnectionStatus='2'"},
                                 [&answer](WmiAnswer a) { answer = std::move(a); });
        loop.AdvanceBy(1000);
        EXPECT_TRUE(answer.has_value());
        std::vector<std::string> names;
        if (answer)
            for (const WmiInstance& i : answer->instances) names.push_back(i.Value("Description"));
        return names;
    };
    EXPECT_EQ(connected(), std::vector<std::string>{"Carte"});

    std::optional<DeviceListAnswer> listed;
    // This world has no devices key, so the one entry listed must come from the wired card.
    auto list = pc.devices.ListPresent(kNetAdapterClassGuid, [&listed](DeviceListAnswer a) { listed = std::move(a); });
    loop.AdvanceBy(1000);
    ASSERT_TRUE(listed.has_value());
    ASSERT_EQ(listed->devices.size(), 1u);
    EXPECT_EQ(listed->devices[0].instance_id, kCardId);

    std::optional<WinError> changed;
    auto change = pc.devices.ChangeState(kCardId, DeviceStateChange::PropertyChange,
                                         [&changed](WinError e) { changed = e; });
    // The card goes down soon after the request. The query that follows ends at 1100 ms, well
    // inside the 3000 of the restart.
    loop.AdvanceBy(100);
    EXPECT_TRUE(card.restarting);
    EXPECT_TRUE(connected().empty());
    // Brings the clock to 6100 ms: the restart is over but the lease, due 5000 ms after it, is not
    // there yet. WMI still reports the card as connected, so its status follows the link and not
    // the address.
    loop.AdvanceBy(5000);
    EXPECT_EQ(changed, std::optional<WinError>(kErrorSuccess));
    EXPECT_FALSE(card.restarting);
    EXPECT_EQ(card.restarts, 1u);
    EXPECT_EQ(connected(), std::vector<std::string>{"Carte"});
}

// A virtual adapter (a virtual machine's host adapter) is up and listed by
// the IP helper as any card, but WMI says it is not a physical adapter.
TEST(SimAdapterRestart, WmiTellsAVirtualAdapterFromTheCards) {
    sim::SimPc pc;
    // The first card names no LAN and goes to the box's. The second names vbox, which must be
    // listed under lans or the world would be refused.
    pc.LoadWorld(R"({"ethernet": {"lans": [{"name": "vbox", "subnet": "192.168.56"}], "adapters": [
        {"description": "Carte"},
        {"description": "VirtualBox Host-Only Ethernet Adapter", "lan": "vbox", "physical": false}]}})");
    WmiQuery query;
    // There is no WHERE clause, so the virtual adapter stays in the answer and its PhysicalAdapter
    // can be read.
    query.wql = "SELECT Description, PhysicalAdapter, NetConnectionStatus FROM Win32_NetworkAdapter";
    std::optional<WmiAnswer> answer;
    auto call = pc.wmi.Query(query, [&answer](WmiAnswer a) { answer = std::move(a); });
    pc.VirtualLoop()->AdvanceBy(1000);
    ASSERT_TRUE(answer.has_value());
    std::vector<std::string> rows;
    for (const WmiInstance& i : answer->instances)
        rows.push_back(i.Value("Description") + " " + i.Value("PhysicalAdapter") + " " +
                       i.Value("NetConnectionStatus"));
    // Rows come in the order of the world's adapters. Value gives booleans as lower-case text,
    // while the WHERE clause of the previous test matches them with 'True'.
    EXPECT_EQ(rows, (std::vector<std::string>{"Carte true 2", "VirtualBox Host-Only Ethernet Adapter false 2"}));
    EXPECT_EQ(pc.ethernet.Attachments().size(), 2u);  // both up on their LANs
}

}  // namespace
}  // namespace wiz::test
