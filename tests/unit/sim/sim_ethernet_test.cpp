// The wired adapters of the simulated PC: what the world gives them, which
// LAN their cable leads to, their addresses in time, and the box reached over
// a cable (web, ping, Telnet).
#include <gtest/gtest.h>

#include <string>

#include "sim/sim_pc.h"
#include "support/world_mistakes.h"

namespace wiz::test {
namespace {

using namespace platform;

// Loads small JSON worlds with wired adapters and checks what follows from them: addresses, the
// link to the box, device records and refusals. Every test builds worlds with EthernetWorld, which
// pastes an ethernet object, and a box object where one is needed, into the outer object as plain
// text, so mistakes in it reach the loader unchanged. The first two tests look at the adapters in
// use, one by pinging the box and one by moving the virtual clock around a plugged cable. The
// other two cover default values and refused keys.
std::string EthernetWorld(const std::string& ethernet, const std::string& box = "{}") {
    return R"({"box": )" + box + R"(, "ethernet": )" + ethernet + "}";
}

// Checks reachability twice for each row, from the adapter's side with box_link and from the
// network's side with a ping, and the two must agree.
TEST(SimEthernet, ACableToTheBoxCarriesTheWebPingAndTelnet) {
    struct Case {
        const char* name;
        std::string ethernet;
        const char* box;
        // Compared as a prefix, so that 169.254. can stand for a link-local address whose last two
        // numbers are left open.
        const char* address;  // the adapter's address now
        // Takes a plugged cable, an address in the box's subnet and a box that is on. The box off
        // row has a good lease and still does not reach it.
        bool reaches;
    } cases[] = {
        {"dhcp", R"({"adapters": [{}]})", "{}", "192.168.1.150", true},
        {"static", R"({"adapters": [{"dhcp": false, "address": "192.168.1.20", "mask": "255.255.255.0"}]})", "{}",
         "192.168.1.20", true},
        {"static elsewhere", R"({"adapters": [{"dhcp": false, "address": "10.0.0.20", "mask": "255.255.255.0"}]})",
         "{}", "10.0.0.20", false},
        {"link down", R"({"adapters": [{"link": false}]})", "{}", "0.0.0.0", false},
        {"box off", R"({"adapters": [{}]})", R"({"up": false})", "192.168.1.150", false},
        {"another LAN", R"({"lans": [{"name": "Bureau", "subnet": "10.1.2"}], "adapters": [{"lan": "Bureau"}]})",
         "{}", "10.1.2.150", false},
        {"the box's subnet elsewhere", R"({"box_lan": {"subnet": "192.168.7"}, "adapters": [{}]})", "{}",
         "192.168.7.150", true},
        {"link-local", R"({"box_lan": {"dhcp": "link-local"}, "adapters": [{}]})", "{}", "169.254.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimPc pc;
        pc.LoadWorld(EthernetWorld(c.ethernet, c.box));
        ASSERT_EQ(pc.ethernet.adapters.size(), 1u);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // starts-with test.
        EXPECT_EQ(pc.ethernet.CurrentIp(pc.ethernet.adapters[0]).address.rfind(c.address, 0), 0u);
        EXPECT_EQ(pc.box_link(), c.reaches);
        const sim::Lan* lan = pc.network.Find(sim::kBoxWiredLan);
        ASSERT_NE(lan, nullptr);
        // Asked of the LAN rather than written out, because the box moves with its subnet, as in
        // the 192.168.7 row.
        std::string box = lan->Box()->address;
        std::optional<EchoAnswer> echo;
        CallHandle call = pc.icmp.Echo(EchoRequest{box}, [&](EchoAnswer a) { echo = a; });
        // A ping that fails is answered too, with 0 replies, so the wait also ends for the rows
        // that do not reach the box.
        pc.VirtualLoop()->WaitUntil([&] { return echo.has_value(); }, 10000);
        ASSERT_TRUE(echo);
        EXPECT_EQ(echo->replies, c.reaches ? 1u : 0u);
    }
}

// Plugs in two cards at the same moment, one on DHCP and one with a fixed address, to show that
// only the first has to wait.
TEST(SimEthernet, APluggedCableGetsItsLeaseAfterTheLansDelay) {
    sim::SimPc pc;
    pc.LoadWorld(EthernetWorld(R"({"box_lan": {"dhcp": {"delay_ms": 4000}},
                                   "adapters": [{"link": false}, {"dhcp": false, "address": "192.168.1.30",
                                                 "mask": "255.255.255.0", "link": false}]})"));
    SimLoop& loop = *pc.VirtualLoop();
    sim::WiredAdapter& dhcp = pc.ethernet.adapters[0];
    sim::WiredAdapter& fixed = pc.ethernet.adapters[1];
    // Time passes before the cables go in, so that the delay is seen to count from the plugging
    // and not from the loading of the world.
    loop.AdvanceBy(1000);
    pc.ethernet.SetLink(dhcp, true);
    pc.ethernet.SetLink(fixed, true);
    EXPECT_EQ(pc.ethernet.CurrentIp(fixed).address, "192.168.1.30");  // a fixed address at once
    // With the cable plugged in at 1000 ms and a delay of 4000, the lease is due at 5000; this
    // stops at 4999.
    loop.AdvanceBy(3999);
    EXPECT_EQ(pc.ethernet.CurrentIp(dhcp).address, "0.0.0.0");
    loop.AdvanceBy(1);
    sim::IpSettings s = pc.ethernet.CurrentIp(dhcp);
    EXPECT_EQ(s.address + " " + s.mask + " " + s.gateway, "192.168.1.150 255.255.255.0 192.168.1.254");
    EXPECT_EQ(pc.ethernet.DhcpServer(dhcp), "192.168.1.254");
    // In seconds after kLeaseEpoch: 1 before the cable went in plus 4 of delay.
    EXPECT_EQ(pc.ethernet.LeaseObtained(dhcp), sim::kLeaseEpoch + 5);
    EXPECT_EQ(pc.ethernet.NameServers(dhcp), std::vector<std::string>{"192.168.1.254"});
    // An adapter with a fixed address has no DHCP server, which shows as an empty string.
    EXPECT_TRUE(pc.ethernet.DhcpServer(fixed).empty());
    // Pulling the cable takes the leased address away at once, without any time passing.
    pc.ethernet.SetLink(dhcp, false);
    EXPECT_EQ(pc.ethernet.CurrentIp(dhcp).address, "0.0.0.0");
}

// Loads four worlds into the same PC, one after the other; each replaces the adapters of the one
// before.
TEST(SimEthernet, TheWorldsDefaultsAndDeviceRecords) {
    sim::SimPc pc;
    pc.LoadWorld(EthernetWorld(R"({"adapters": [{}, {"usb": true, "driver_date": "6-21-2006"}]})"));
    ASSERT_EQ(pc.ethernet.adapters.size(), 2u);
    // These two references are good for the first world only, so the checks after the next load
    // index the adapters again.
    const sim::WiredAdapter& card = pc.ethernet.adapters[0];
    const sim::WiredAdapter& usb = pc.ethernet.adapters[1];
    EXPECT_EQ(card.description, "Realtek RTL8139 Family PCI Fast Ethernet NIC");
    EXPECT_EQ(usb.description, "Remote NDIS Based Device");
    EXPECT_EQ(usb.mac, (std::vector<std::uint8_t>{0x00, 0x1E, 0x69, 0x3F, 0x7C, 0x05}));
    EXPECT_NE(card.guid, usb.guid);
    // Leases are handed out in the order of the adapters: the first card gets 150, the second 151.
    EXPECT_EQ(pc.ethernet.CurrentIp(usb).address, "192.168.1.151");
    std::vector<DeviceRecord> devices = pc.ethernet.Devices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].setup_class, "Net");
    EXPECT_EQ(devices[0].instance_id.rfind("PCI\\VEN_", 0), 0u);
    EXPECT_EQ(devices[1], (DeviceRecord{usb.instance_id, "Remote NDIS Based Device", "Net", "6-21-2006"}));
    // Find takes a description, case ignored, or an instance id, and points to the adapter itself
    // rather than to a copy.
    EXPECT_EQ(pc.ethernet.Find("remote ndis based device"), &pc.ethernet.adapters[1]);
    EXPECT_EQ(pc.ethernet.Find(card.instance_id), &pc.ethernet.adapters[0]);

    // A second card of the same kind, as Windows names it.
    pc.LoadWorld(EthernetWorld(R"({"adapters": [{}, {}]})"));
    // The added number keeps descriptions distinct, which matters because cards are also looked up
    // by description.
    EXPECT_EQ(pc.ethernet.adapters[1].description, "Realtek RTL8139 Family PCI Fast Ethernet NIC #2");

    // 95 to Me name their devices their own way.
    pc.LoadWorld(R"({"os": {"platform": "9x", "major": 4, "minor": 10, "build": 2222},
                     "ethernet": {"adapters": [{}]}})");
    // The last part gives bus, device and function, the same form as the card id in the restart
    // tests.
    EXPECT_EQ(pc.ethernet.adapters[0].instance_id, "PCI\\VEN_10EC&DEV_8139&SUBSYS_813910EC&REV_10\\BUS_00&DEV_09&FUNC_00");

    // Another world takes the wired LANs away with the adapters.
    pc.LoadWorld("{}");
    EXPECT_TRUE(pc.ethernet.adapters.empty());
    EXPECT_TRUE(pc.network.lans.empty());
}

TEST(SimEthernet, MistakesInTheEthernetKeysAreRefused) {
    // Duplicates are checked after defaults are filled in: the guid given to the second card is
    // the one the first gets without asking. Descriptions clash even when only their case differs,
    // as Carte and CARTE do. The LAN name box is reserved for the box's own LAN.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"adapters": [{"mac": "00:0C:29"}], "x": 1})", "ethernet.x is not a key of ethernet"},
        {R"({"adapters": [{"speed": 100}]})", "ethernet.adapters[0].speed is not a key"},
        {R"({"adapters": [{"mac": "00:0C:2"}]})", "ethernet.adapters[0].mac must be"},
        {R"({"adapters": [{"mac": "00:0C:29:4A:11:B2:00:00:01"}]})", "ethernet.adapters[0].mac must be"},
        {R"({"adapters": [{"mac": "0G:0C:29:4A:11:B2"}]})", "ethernet.adapters[0].mac must be"},
        {R"({"adapters": [{"guid": "4D1A"}]})", "ethernet.adapters[0].guid must be an identifier in braces"},
        {R"({"adapters": [{"instance_id": "PCI\\VEN_1"}]})", "ethernet.adapters[0].instance_id must be"},
        {R"({"adapters": [{"lan": "Bureau"}]})", "ethernet.adapters[0].lan names no LAN"},
        {R"({"adapters": [{"address": "192.168.1"}]})", "ethernet.adapters[0].address must be a dotted IPv4"},
        {R"({"adapters": [{"dns": ["1.1.1.1", "2.2.2.2", "3.3.3.3"]}]})", "more than two name servers"},
        {R"({"adapters": [{"dns": ["dns.example"]}]})", "ethernet.adapters[0].dns must hold dotted"},
        {R"({"adapters": [{"type": 0}]})", "ethernet.adapters[0].type must be a whole number from 1"},
        {R"({"adapters": [{"restart_ms": -1}]})", "ethernet.adapters[0].restart_ms must be"},
        {R"({"adapters": [{}, {"guid": "{4D1A5E60-3C2B-4F7A-8E91-000000000001}"}]})", "two adapters with guid"},
        {R"({"adapters": [{"description": "Carte"}, {"description": "CARTE"}]})", "two adapters described as CARTE"},
        {R"({"lans": [{"name": "box"}]})", "ethernet.lans[0].name must be a name other than \"box\""},
        {R"({"lans": [{"name": "A"}, {"name": "A"}]})", "two LANs named A"},
        {R"({"box_lan": {"subnet": "192.168"}})", "ethernet.box_lan.subnet must be three numbers"},
        {R"({"box_lan": {"dhcp": "sometimes"}})", "ethernet.box_lan.dhcp must be one of"},
        {R"({"hostname": ""})", "ethernet.hostname must be 1 to 63 characters"},
    };
    // The box part keeps its default, an empty object, so a refusal can only come from the
    // ethernet text.
    for (const auto& [ethernet, reason] : cases) ExpectWorldRefused(EthernetWorld(ethernet), reason);
}

}  // namespace
}  // namespace wiz::test
