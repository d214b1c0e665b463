// ICMP echo and TCP connections of the simulated PC: who answers, what comes
// back and when (virtual time), closing, dropped handles and faults.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

using namespace platform;

// The PC holds 192.168.1.20 on the box's network (the box at .254).
std::string BoxWorld(const std::string& box = "{}") {
    // The box argument is spliced in as JSON text and must be a complete object. The adapter has a
    // fixed address and is connected from the start, so no test using this world has to wait for a
    // lease.
    return R"({"box": )" + box + R"(, "wifi": {
      "adapters": [{"name": "Carte", "dhcp": false, "address": "192.168.1.20",
                    "mask": "255.255.255.0", "connected": "Pellbox_1A2B"}],
      "networks": [{"ssid": "Pellbox_1A2B", "key": "k-k-k-k-k", "box": true}]}})";
}

struct Echoed {
    // Empty until the completion runs, which keeps "no answer yet" apart from an answer that
    // carries an error.
    std::optional<EchoAnswer> answer;
    std::uint64_t at = 0;
};

// One echo from t = 0; the completion must not come inside Echo.
Echoed EchoOnce(sim::SimPc& pc, const EchoRequest& request) {
    Echoed out;
    SimLoop& loop = *pc.VirtualLoop();
    std::uint64_t start = loop.Now();
    // The handle has to stay alive through the wait below, because dropping it drops the
    // completion. It also ends with this function, so the lambda cannot be called later with its
    // references to locals.
    CallHandle call = pc.icmp.Echo(request, [&](EchoAnswer a) {
        out.answer = a;
        // Counted from the call, so the value holds on a PC whose clock has already moved.
        out.at = loop.Now() - start;
    });
    EXPECT_TRUE(call);
    EXPECT_FALSE(out.answer) << "completed inside Echo";
    // The limit is well above the longest time-out used here, 4000 ms. If it is reached, the
    // answer is returned empty and the caller has to cope with that.
    loop.WaitUntil([&] { return out.answer.has_value(); }, 60000);
    return out;
}

// A host that does not reply gives kIcmpTimedOut exactly when the request's own time-out ends, for
// example at 1500 ms for 10.0.0.254. Bad destinations and oversized data also come through the
// completion, at 0 ms; the handle is valid even then, as EchoOnce checks.
TEST(SimIcmp, AnEchoIsAnsweredByReachableHostsAndThePcItself) {
    struct Case {
        const char* box;
        const char* target;
        std::uint32_t timeout_ms;
        // The value 65501 in the last case fits this type but is over the size that Echo accepts.
        std::uint16_t data_bytes;
        WinError error;
        std::uint32_t replies;
        std::uint64_t at;
    } cases[] = {
        {"{}", "192.168.1.254", 4000, 56, 0, 1, sim::SimIcmp::kLanRoundTripMs},
        {"{}", "192.168.1.20", 4000, 56, 0, 1, sim::SimIcmp::kOwnRoundTripMs},  // its own address
        {"{}", "127.0.0.1", 4000, 56, 0, 1, sim::SimIcmp::kOwnRoundTripMs},
        {R"({"ping": false})", "192.168.1.254", 4000, 56, kIcmpTimedOut, 0, 4000},
        {R"({"up": false})", "192.168.1.254", 4000, 56, kIcmpTimedOut, 0, 4000},
        {"{}", "192.168.1.7", 4000, 56, kIcmpTimedOut, 0, 4000},  // nobody there
        {"{}", "10.0.0.254", 1500, 56, kIcmpTimedOut, 0, 1500},   // another network: the request's time-out
        {"{}", "", 4000, 56, sim::kIcmpBadDestination, 0, 0},
        {"{}", "0.0.0.0", 4000, 56, sim::kIcmpBadDestination, 0, 0},
        {"{}", "192.168.1.254", 4000, 65501, kErrorInvalidParameter, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.target);
        sim::SimPc pc;
        pc.LoadWorld(BoxWorld(c.box));
        Echoed e = EchoOnce(pc, EchoRequest{c.target, c.data_bytes, c.timeout_ms, 64});
        // Stops the test here if nothing came, since the lines below read the optional.
        ASSERT_TRUE(e.answer);
        EXPECT_EQ(e.answer->error, c.error);
        EXPECT_EQ(e.answer->replies, c.replies);
        EXPECT_EQ(e.at, c.at);
    }
}

TEST(SimIcmp, APcWithoutAddressOnTheBoxNetworkGetsNoReply) {
    sim::SimPc pc;
    pc.LoadWorld(R"({"wifi": {"adapters": [{"name": "Carte"}],
                     "networks": [{"ssid": "Pellbox_1A2B", "key": "k-k-k-k-k", "box": true,
                                   "dhcp": {"delay_ms": 3000}}]}})");
    // Associated now: no address until the DHCP server answers.
    pc.radio.AssociateAtStart(pc.radio.adapters[0], "Pellbox_1A2B");
    // Puts the adapter back to waiting for its lease, so it is associated but has no address until
    // the server's 3000 ms have passed.
    pc.radio.adapters[0].lease_done = false;
    // The lease arrives before this echo's time-out ends, yet the echo still fails: an address
    // that comes later does not rescue a request already sent.
    EXPECT_EQ(EchoOnce(pc, EchoRequest{"192.168.1.254"}).answer->error, kIcmpTimedOut);
    // 4 s later the lease is in.
    EXPECT_EQ(EchoOnce(pc, EchoRequest{"192.168.1.254"}).answer->replies, 1u);
}

TEST(SimIcmp, ADroppedHandleDropsItsCompletionAndFaultsFailTheEcho) {
    sim::SimPc pc;
    pc.LoadWorld(BoxWorld());
    bool called = false;
    // Nobody is at this address, so an undisturbed echo would complete with a time-out inside the
    // 10 seconds that follow.
    CallHandle call = pc.icmp.Echo(EchoRequest{"192.168.1.7"}, [&](EchoAnswer) { called = true; });
    call.reset();
    pc.VirtualLoop()->AdvanceBy(10000);
    EXPECT_FALSE(called);

    // The rule is tied to one target address and fires once, so the next echo to the same address
    // is answered.
    pc.faults.Add("Icmp.Echo", 1231, "192.168.1.254", 1);
    Echoed failed = EchoOnce(pc, EchoRequest{"192.168.1.254"});
    EXPECT_EQ(failed.answer->error, 1231);
    EXPECT_EQ(failed.answer->replies, 0u);
    // The fault does not wait for the time-out: the echo completes at once, though still from the
    // loop and not inside the call.
    EXPECT_EQ(failed.at, 0u);
    EXPECT_EQ(EchoOnce(pc, EchoRequest{"192.168.1.254"}).answer->replies, 1u);
    // The three are the dropped echo, the one failed by the rule and the answered one; a failed
    // request is listed too.
    EXPECT_EQ(pc.icmp.requests.size(), 3u);
}

// Records a connection's events as "connected@1 data(5)@1 closed(10061)@1000".
class Recorder : public TcpObserver {
public:
    // Times are counted from the recorder's construction, not from Connect. A recorder used for
    // several connections therefore shows growing times, such as connected@101 for one started at
    // 100 ms.
    explicit Recorder(SimLoop& loop) : loop_(loop), start_(loop.Now()) {}
    void OnConnected() override {
        // Noted before the callback, which may close or destroy the connection that is making this
        // call.
        Add("connected");
        if (on_connected) on_connected();
    }
    void OnData(std::string_view bytes) override {
        // Segments are joined here, so a test can compare the whole text however it was cut.
        data += bytes;
        Add("data(" + std::to_string(bytes.size()) + ")");
    }
    void OnClosed(WinError error) override {
        Add("closed(" + std::to_string(error) + ")");
        if (on_closed) on_closed();
    }
    std::string events;
    std::string data;
    std::function<void()> on_connected;
    std::function<void()> on_closed;

private:
    void Add(const std::string& e) {
        // The space is put in only from the second event on, so a log of one event compares equal
        // to plain text such as "connected@1".
        events += (events.empty() ? "" : " ") + e + "@" + std::to_string(loop_.Now() - start_);
    }
    SimLoop& loop_;
    std::uint64_t start_;
};

TEST(SimTcpClient, ConnectionsFollowTheNetworkAndTheHostsPorts) {
    // Taken from the constant, so the expected events follow a change in the length of the default
    // banner.
    const std::string banner = std::to_string(std::string(sim::kDefaultTelnetBanner).size());
    struct Case {
        const char* box;
        const char* address;
        std::uint16_t port;
        // A connection takes 1 ms and a refusal by a host that is there takes 1000 ms. Where no
        // host answers, the attempt ends with 10060 after 21000 ms.
        std::string events;
    } cases[] = {
        {"{}", "192.168.1.254", 23, "connected@1 data(" + banner + ")@1"},
        {R"({"telnet_banner": ""})", "192.168.1.254", 23, "connected@1"},
        {R"({"telnet_port": 2323})", "192.168.1.254", 2323, "connected@1 data(" + banner + ")@1"},
        {R"({"ping": false})", "192.168.1.254", 23, "connected@1 data(" + banner + ")@1"},  // ICMP only is off
        {R"({"telnet_port": 2323})", "192.168.1.254", 23, "closed(10061)@1000"},
        {R"({"telnet_port": 0})", "192.168.1.254", 23, "closed(10061)@1000"},
        {"{}", "192.168.1.20", 23, "closed(10061)@1000"},  // the PC runs no server
        {R"({"up": false})", "192.168.1.254", 23, "closed(10060)@21000"},
        {"{}", "192.168.1.7", 23, "closed(10060)@21000"},
        {"{}", "10.0.0.254", 23, "closed(10060)@21000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.address + ":" + std::to_string(c.port));
        sim::SimPc pc;
        pc.LoadWorld(BoxWorld(c.box));
        Recorder r(*pc.VirtualLoop());
        std::unique_ptr<TcpConnection> connection;
        // Connect succeeds even for hosts that refuse or do not exist; those results reach the
        // observer later.
        ASSERT_EQ(pc.tcp.Connect(c.address, c.port, &r, &connection), kErrorSuccess);
        ASSERT_TRUE(connection);
        EXPECT_EQ(r.events, "") << "an event inside Connect";
        pc.VirtualLoop()->AdvanceBy(60000);  // a server never closes on its own
        EXPECT_EQ(r.events, c.events);
        // The call to rfind with position 0 asks whether the text starts with "connected". A
        // failed attempt has a log that starts with "closed".
        EXPECT_EQ(connection->Connected(), c.events.rfind("connected", 0) == 0);
    }
}

TEST(SimTcpClient, TheBannerComesInSegmentsAndBadAddressesStartNothing) {
    sim::SimPc pc;
    // The second raw literal closes both the JSON string and the object that the first one opened.
    pc.LoadWorld(BoxWorld(R"({"telnet_banner": ")" + std::string(3000, 'x') + R"("})"));
    Recorder r(*pc.VirtualLoop());
    std::unique_ptr<TcpConnection> connection;
    ASSERT_EQ(pc.tcp.Connect("192.168.1.254", 23, &r, &connection), kErrorSuccess);
    pc.VirtualLoop()->AdvanceBy(10);
    // The 3000 bytes are cut at 1460: two full segments and a rest of 80, in order and all in the
    // same millisecond.
    EXPECT_EQ(r.events, "connected@1 data(1460)@1 data(1460)@1 data(80)@1");
    EXPECT_EQ(r.data, std::string(3000, 'x'));

    // An unspecified, empty or incomplete address and port 0 are refused by the return value, and
    // no connection is made. The port is an int in the pairs and is narrowed only for the call.
    for (auto [address, port] : {std::pair<const char*, int>{"0.0.0.0", 23}, {"", 23}, {"192.168.1", 23},
                                 {"192.168.1.254", 0}}) {
        SCOPED_TRACE(std::string(address) + ":" + std::to_string(port));
        std::unique_ptr<TcpConnection> none;
        EXPECT_EQ(pc.tcp.Connect(address, static_cast<std::uint16_t>(port), &r, &none), kWsaAddressNotAvailable);
        EXPECT_FALSE(none);
    }
}

TEST(SimTcpClient, CloseEndsThroughTheLoopOnceAndADestroyedConnectionHearsNothing) {
    struct Case {
        const char* name;
        const char* address;
        std::uint64_t close_at;  // ms after Connect; in OnConnected when ~0
        std::string events;
    } cases[] = {
        {"during the attempt", "192.168.1.7", 500, "closed(0)@500"},
        {"while connected", "192.168.1.254", 50, "connected@1 data(5)@1 closed(0)@50"},
        {"in OnConnected, before the banner", "192.168.1.254", ~0ull, "connected@1 closed(0)@1"},
        {"after a refusal", "192.168.1.20", 5000, "closed(10061)@1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimPc pc;
        pc.LoadWorld(BoxWorld(R"({"telnet_banner": "hello"})"));
        SimLoop& loop = *pc.VirtualLoop();
        Recorder r(loop);
        std::unique_ptr<TcpConnection> connection;
        // The callback runs from the loop at 1 ms, when Connect has already filled in the
        // connection. The banner due in that same millisecond must then be dropped.
        if (c.close_at == ~0ull) r.on_connected = [&] { connection->Close(); };
        ASSERT_EQ(pc.tcp.Connect(c.address, 23, &r, &connection), kErrorSuccess);
        if (c.close_at != ~0ull) {
            loop.AdvanceBy(c.close_at);
            connection->Close();
            // The state changes at once, while OnClosed is delivered by the loop. For the refused
            // connection it has been false since 1000 ms, and closing it at 5000 adds no event.
            EXPECT_FALSE(connection->Connected());
            connection->Close();  // twice: one end only
        }
        loop.AdvanceBy(60000);
        EXPECT_EQ(r.events, c.events);
    }

    // Destroyed during the attempt, while connected with the banner on its
    // way, and inside its own OnClosed.
    sim::SimPc pc;
    pc.LoadWorld(BoxWorld());
    Recorder r(*pc.VirtualLoop());
    std::unique_ptr<TcpConnection> connection;
    ASSERT_EQ(pc.tcp.Connect("192.168.1.7", 23, &r, &connection), kErrorSuccess);
    // The attempt would have reported closed(10060) at 21000 ms. The clock later passes that time,
    // so a leftover event would show up in the log.
    connection.reset();
    r.on_connected = [&] { connection.reset(); };
    ASSERT_EQ(pc.tcp.Connect("192.168.1.254", 23, &r, &connection), kErrorSuccess);
    pc.VirtualLoop()->AdvanceBy(60000);
    EXPECT_EQ(r.events, "connected@1");
    r.on_connected = nullptr;
    r.on_closed = [&] { connection.reset(); };
    ASSERT_EQ(pc.tcp.Connect("192.168.1.20", 23, &r, &connection), kErrorSuccess);
    pc.VirtualLoop()->AdvanceBy(60000);
    // The refusal takes 1000 ms, but the recorder dates from before the 60000 ms already spent,
    // hence 61000.
    EXPECT_EQ(r.events, "connected@1 closed(10061)@61000");
    // A null pointer here shows that the callback did destroy the connection from inside OnClosed.
    EXPECT_FALSE(connection);
}

TEST(SimTcpClient, FaultsFailTheCallOrTheAttempt) {
    sim::SimPc pc;
    pc.LoadWorld(BoxWorld());
    SimLoop& loop = *pc.VirtualLoop();
    // Two rules on the same address and port cover two stages. Tcp.Connect makes the call itself
    // fail, while Tcp.Attempt lets it succeed and ends the connection through OnClosed. The first
    // call uses up only the first rule.
    pc.faults.Add("Tcp.Connect", 10055, "192.168.1.254:23", 1);
    pc.faults.Add("Tcp.Attempt", 10054, "192.168.1.254:23", 1);
    Recorder r(loop);
    std::unique_ptr<TcpConnection> connection;
    EXPECT_EQ(pc.tcp.Connect("192.168.1.254", 23, &r, &connection), 10055);
    EXPECT_FALSE(connection);
    ASSERT_EQ(pc.tcp.Connect("192.168.1.254", 23, &r, &connection), kErrorSuccess);
    loop.AdvanceBy(100);
    EXPECT_EQ(r.events, "closed(10054)@1");
    ASSERT_EQ(pc.tcp.Connect("192.168.1.254", 23, &r, &connection), kErrorSuccess);
    loop.AdvanceBy(100);
    EXPECT_EQ(r.events, "closed(10054)@1 connected@101 data(" +
                            std::to_string(std::string(sim::kDefaultTelnetBanner).size()) + ")@101");
    // Three calls were made but two are listed: the one refused by the Tcp.Connect rule never
    // became an attempt.
    EXPECT_EQ(pc.tcp.attempts, (std::vector<std::string>{"192.168.1.254:23", "192.168.1.254:23"}));
}

TEST(SimPcInstall, TheInstalledPcOffersIcmpAndTcp) {
    sim::SimPc pc;
    pc.Install();
    // The installed table has to lead to this PC's own simulators, so the addresses are compared
    // and not the contents.
    EXPECT_EQ(ThePc().icmp, &pc.icmp);
    EXPECT_EQ(ThePc().tcp, &pc.tcp);
}

}  // namespace
}  // namespace wiz::test
