// The simulated network: which addresses reach which hosts, the DHCP server's
// answers in time, the box read from the world, and the PC's box link.
#include <gtest/gtest.h>

#include <string>

#include "sim/sim_network.h"
#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

// Checks who can reach whom in the simulated network, first on a SimNetwork built by hand and then
// on a SimPc that loads its network from a JSON world. The hand-built tests keep the reference
// AddLan returns and change hosts or DHCP fields in place, so the next question sees the new
// state. Attachments come from a callback that the network asks for the current list. The later
// tests vary the adapter's address and the box's keys, and expect the radio, the network and the
// PC's own box link to agree.
TEST(SimNetwork, AnAddressReachesAHostOnlyInItsSubnetWhileTheHostIsUp) {
    sim::SimNetwork net;
    sim::Lan& lan = net.AddLan("Pellbox_1A2B", "192.168.1", true);
    // Fatal on null, because the next line dereferences the pointer. The last argument of AddLan
    // asked for the box, which takes .254 and is hosts[0] here.
    ASSERT_NE(lan.Box(), nullptr);
    EXPECT_EQ(lan.Box()->address, "192.168.1.254");
    struct Case {
        const char* address;
        bool host_up;
        bool reaches;
    } cases[] = {
        {"192.168.1.100", true, true},   {"192.168.1.7", true, true},
        {"192.168.10.100", true, false},  // another subnet sharing the first characters
        {"192.168.2.100", true, false},  {"10.0.0.5", true, false},
        {"192.168.1", true, false},      {"169.254.3.4", true, false},
        {"0.0.0.0", true, false},        {"192.168.1.254", true, false},  // the box's own address
        {"192.168.1.100", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + (c.host_up ? " up" : " down"));
        // Set in every round, since all cases share the one host and a "down" case would otherwise
        // leak into the next.
        lan.hosts[0].up = c.host_up;
        // Reaches is handed the LAN and the host, while the two calls below look them up by
        // network name and target address. All three must give the same verdict.
        EXPECT_EQ(sim::SimNetwork::Reaches(lan, c.address, lan.hosts[0]), c.reaches);
        EXPECT_EQ(net.AnswersPing("Pellbox_1A2B", c.address, "192.168.1.254"), c.reaches);
        EXPECT_EQ(net.TelnetAnswers("Pellbox_1A2B", c.address, "192.168.1.254", 23), c.reaches);
    }
}

TEST(SimNetwork, PingAndTelnetAskTheHostsServices) {
    sim::SimNetwork net;
    sim::Lan& lan = net.AddLan("Pellbox_1A2B", "192.168.1", true);
    const std::string from = "192.168.1.100";
    EXPECT_FALSE(net.AnswersPing("Pellbox_1A2B", from, "192.168.1.1"));  // nobody there
    EXPECT_FALSE(net.AnswersPing("Voisin", from, "192.168.1.254"));      // no such LAN
    // The host is up and in the subnet, but 80 is not the port its telnet service listens on.
    EXPECT_FALSE(net.TelnetAnswers("Pellbox_1A2B", from, "192.168.1.254", 80));
    lan.hosts[0].answers_ping = false;
    lan.hosts[0].telnet_port = 0;
    EXPECT_FALSE(net.AnswersPing("Pellbox_1A2B", from, "192.168.1.254"));
    // Port 0 means no telnet service, so asking for port 0 must fail as well: comparing the two
    // ports for equality would wrongly say yes.
    EXPECT_FALSE(net.TelnetAnswers("Pellbox_1A2B", from, "192.168.1.254", 0));
    EXPECT_FALSE(net.TelnetAnswers("Pellbox_1A2B", from, "192.168.1.254", 23));
}

TEST(SimNetwork, DhcpAnswersAfterItsDelayFromItsPool) {
    sim::SimNetwork net;
    // This reference is still used after the second AddLan, so the test relies on LANs staying
    // where they are when another is added.
    sim::Lan& box = net.AddLan("Pellbox_1A2B", "192.168.1", true);
    sim::Lan& other = net.AddLan("Voisin", "10.1.2", false);
    box.dhcp.delay_ms = 3000;
    EXPECT_FALSE(box.dhcp.Answered(0));
    // The delay is inclusive: 2999 ms is still silence, 3000 ms is an answer.
    EXPECT_FALSE(box.dhcp.Answered(2999));
    EXPECT_TRUE(box.dhcp.Answered(3000));
    // The pool, the box as gateway on its own LAN, .1 elsewhere.
    sim::IpSettings s = box.Lease(0, "a");
    EXPECT_EQ(s.address + " " + s.mask + " " + s.gateway, "192.168.1.100 255.255.255.0 192.168.1.254");
    // Index 151 lands on offset 1, which fits a pool of 150 addresses counted from .100.
    EXPECT_EQ(box.Lease(151, "a").address, "192.168.1.101");  // the pool wraps at its size
    s = other.Lease(2, "a");
    EXPECT_EQ(s.address + " " + s.gateway, "10.1.2.102 10.1.2.1");
    other.dhcp.gives = sim::DhcpAnswer::LinkLocal;
    // For link-local answers the index (0 or 5) has no influence; the seed alone must decide the
    // address.
    EXPECT_EQ(other.Lease(0, "seed").address, other.Lease(5, "seed").address);  // stable per seed
    EXPECT_TRUE(other.Lease(0, "seed").address.rfind("169.254.", 0) == 0);
    other.dhcp.gives = sim::DhcpAnswer::None;
    EXPECT_EQ(other.Lease(0, "seed").address, "0.0.0.0");
}

TEST(SimNetwork, TheBoxLinkIsTheFirstAttachmentThatReachesTheBox) {
    sim::SimNetwork net;
    net.AddLan("Pellbox_1A2B", "192.168.1", true);
    net.AddLan("Voisin", "192.168.1", false);  // same numbers, no box
    // The first entry has a fitting address but sits on the LAN without a box, the second is on
    // the right LAN but in 192.168.2, and only the third meets both conditions.
    std::vector<sim::Attachment> now = {
        {0, "voisin", "Voisin", "192.168.1.100"},
        {1, "outside", "Pellbox_1A2B", "192.168.2.20"},
        {2, "inside", "Pellbox_1A2B", "192.168.1.20"},
    };
    // Captured by reference, so the pop_back below is seen at the next question without
    // registering the source again.
    net.AddSource([&now] { return now; });
    ASSERT_TRUE(net.ReachesBox());
    EXPECT_EQ(net.BoxLink(net.Attachments())->adapter_name, "inside");
    now.pop_back();
    EXPECT_FALSE(net.ReachesBox());
}

// A world with one box network and a static adapter already associated with it.
std::string StaticWorld(const std::string& address, const std::string& box = "{}") {
    // Both arguments are pasted into the JSON unescaped, so `box` must itself be a valid JSON
    // object.
    return R"({"box": )" + box + R"(, "wifi": {
      "adapters": [{"name": "Carte", "dhcp": false, "address": ")" +
           address + R"(", "mask": "255.255.255.0", "connected": "Pellbox_1A2B"}],
      "networks": [{"ssid": "Pellbox_1A2B", "key": "k-k-k-k-k", "box": true}]}})";
}

TEST(SimNetwork, AStaticAddressReachesTheBoxOnlyInsideItsSubnet) {
    struct Case {
        const char* address;
        const char* box;
        bool reaches;
    } cases[] = {
        {"192.168.1.20", "{}", true},
        {"192.168.2.20", "{}", false},
        {"10.0.0.20", "{}", false},
        {"192.168.1.20", R"({"up": false})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + c.box);
        sim::SimPc pc;
        pc.LoadWorld(StaticWorld(c.address, c.box));
        EXPECT_EQ(pc.radio.ConnectedToBox(), c.reaches);
        EXPECT_EQ(pc.network.ReachesBox(), c.reaches);
        EXPECT_EQ(pc.box_link(), c.reaches);
    }
}

TEST(SimNetwork, TheWorldPlacesTheBoxAndItsServices) {
    sim::SimPc pc;
    pc.LoadWorld(StaticWorld("192.168.1.20", R"({"address": 1, "ping": false, "telnet_port": 2323})"));
    const sim::Lan* lan = pc.network.Find("Pellbox_1A2B");
    ASSERT_NE(lan, nullptr);
    ASSERT_NE(lan->Box(), nullptr);
    EXPECT_EQ(lan->Box()->address, "192.168.1.1");
    EXPECT_EQ(lan->dhcp.gateway, "192.168.1.1");
    EXPECT_FALSE(pc.network.AnswersPing("Pellbox_1A2B", "192.168.1.20", "192.168.1.1"));
    EXPECT_TRUE(pc.network.TelnetAnswers("Pellbox_1A2B", "192.168.1.20", "192.168.1.1", 2323));
    EXPECT_TRUE(pc.radio.ConnectedToBox());

    // Loading another world leaves no LAN of the first behind.
    pc.LoadWorld("{}");
    EXPECT_TRUE(pc.network.lans.empty());
}

TEST(SimNetwork, MistakesInTheBoxKeysAreRefused) {
    // Each pair is the faulty box object and a piece of text the error must contain. 0 and 255 are
    // the network and broadcast numbers of a /24 subnet, and 70000 is beyond the 16-bit port
    // range.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"address": 0})", "box.address"},
        {R"({"address": 255})", "box.address"},
        {R"({"address": 120})", "box.address lies in the DHCP pool of Pellbox_1A2B"},
        {R"({"up": "yes"})", "box.up"},
        {R"({"telnet_port": 70000})", "box.telnet_port"},
        {R"({"adress": 1})", "adress"},
    };
    for (const auto& [box, reason] : cases) {
        SCOPED_TRACE(box);
        sim::SimPc pc;
        try {
            pc.LoadWorld(StaticWorld("192.168.1.20", box));
            // Reached only if loading did not throw. It records a failure without leaving the
            // loop, so the remaining mistakes are still tried.
            ADD_FAILURE() << "the world was read";
        } catch (const sim::WorldError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace wiz::test
