// The Telnet test engine on the simulated PC, in virtual time: ping, then a
// Telnet connection opened and closed; the results, how long they take, the
// transcript, the user's auto-dial during and after the test, and the loop
// running on meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/loop_scope.h"
#include "box_impl/auto_dial.h"
#include "box_impl/telnet_ftp_scenar.h"
#include "sim/sim_pc.h"
#include "support/param_name.h"

namespace wiz::test {
namespace {

using namespace wiz::box;
using platform::RegValue;

constexpr const char* kBox = "192.168.1.254";
constexpr const char* kDialKey = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

// The PC holds 192.168.1.20 on the box's network (the box at .254).
std::string BoxWorld(const std::string& box = "{}", const std::string& os = "") {
    return R"({"box": )" + box + (os.empty() ? "" : R"(, "os": )" + os) + R"(, "wifi": {
      "adapters": [{"name": "Carte", "dhcp": false, "address": "192.168.1.20",
                    "mask": "255.255.255.0", "connected": "Pellbox_1A2B"}],
      "networks": [{"ssid": "Pellbox_1A2B", "key": "k-k-k-k-k", "box": true}]}})";
}

// A connection that the box's firewall drops: the attempt sees what an
// unreachable host gives (no answer until the system gives up).
class DroppingTcp : public platform::TcpClient {
public:
    explicit DroppingTcp(platform::TcpClient& inner) : inner_(inner) {}
    platform::WinError Connect(const std::string&, std::uint16_t port, platform::TcpObserver* observer,
                               std::unique_ptr<platform::TcpConnection>* connection) override {
        return inner_.Connect("10.99.99.99", port, observer, connection);
    }

private:
    platform::TcpClient& inner_;
};

class TelnetEngine : public ::testing::Test {
protected:
    void Load(const std::string& world, bool dropping = false) {
        pc.LoadWorld(world);
        UseDroppingTcp(dropping);
        TraceLog::SetEnabled(true);
        TraceLog::AddSink(&trace);
    }
    void UseDroppingTcp(bool dropping) {
        pc.Install();
        if (!dropping) return;
        Pc p = ThePc();
        p.tcp = &dropping_;
        InstallPc(p);
    }
    void TearDown() override {
        TraceLog::RemoveSink(&trace);
        TraceLog::SetEnabled(false);
        InstallPc(Pc{});
    }
    struct Run {
        int result;
        std::uint64_t ms;
    };
    Run Test(TTelnetFTPScenar& engine, const std::string& address, bool keep_open = false) {
        const std::uint64_t t0 = pc.VirtualLoop()->Now();
        int result = engine.Telnetpossible(address, keep_open);
        return {result, pc.VirtualLoop()->Now() - t0};
    }
    std::optional<RegValue> Dial(const char* name) {
        RegValue v;
        if (!pc.registry.Get(kDialKey, name, &v)) return std::nullopt;
        return v;
    }
    static std::string Banner(const std::string& address, const char* line) {
        const std::string rule(58, '=');
        return rule + "\n\r= Telnet : Test connection with : " + address + "    =\n\r" + line + "\n\r" + rule + "\n\r";
    }

    sim::SimPc pc;
    DroppingTcp dropping_{pc.tcp};
    MemoryTraceSink trace;
};

constexpr const char* kOk = "= test Ok ! Connection Telnet Can be Iniate with this ip =";
constexpr const char* kNoServer = "= test = false ! No Telnet Server in this ip             =";
constexpr const char* kCannotPing = "= test error ! CANNOT PING                               =";

struct OutcomeCase {
    const char* what;
    std::string world;
    bool dropping;
    std::string address;
    std::int32_t port, max_timer;
    int result;
    std::uint64_t min_ms, max_ms;
    const char* line;
    bool pinged, connect_tried;
};

class TelnetOutcomes : public TelnetEngine, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(TelnetOutcomes, ResultTimeAndTranscript) {
    const OutcomeCase& c = GetParam();
    Load(c.world, c.dropping);
    TTelnetFTPScenar engine;
    engine.Port = c.port;
    engine.MAX_Timer = c.max_timer;
    Run run = Test(engine, c.address);
    EXPECT_EQ(run.result, c.result) << c.what << "\n" << trace.Dump();
    EXPECT_GE(run.ms, c.min_ms) << c.what;
    EXPECT_LE(run.ms, c.max_ms) << c.what;
    // What the server sent comes first, then the test's banner.
    EXPECT_EQ(engine.AllScript,
              (c.result == kTelnetServer ? std::string(sim::kDefaultTelnetBanner) : "") + Banner(c.address, c.line))
        << c.what;
    EXPECT_EQ(engine.statut, statut_Created) << c.what;
    if (c.pinged) {
        ASSERT_EQ(pc.icmp.requests.size(), 1u) << c.what;
        EXPECT_EQ(pc.icmp.requests[0].address, c.address);
        EXPECT_EQ(pc.icmp.requests[0].data_bytes, 56);
        EXPECT_EQ(pc.icmp.requests[0].timeout_ms, 4000u);
        EXPECT_EQ(pc.icmp.requests[0].ttl, 64);
    } else {
        EXPECT_TRUE(pc.icmp.requests.empty()) << c.what;
    }
    if (!c.dropping) {
        EXPECT_EQ(pc.tcp.attempts.size(), c.connect_tried ? 1u : 0u) << c.what;
        if (c.connect_tried) {
            EXPECT_EQ(pc.tcp.attempts[0], c.address + ":" + std::to_string(c.port));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gateways, TelnetOutcomes,
    ::testing::Values(
        OutcomeCase{"Telnet server", BoxWorld(), false, kBox, 23, 10, 1, 0, 50, kOk, true, true},
        OutcomeCase{"Telnet server on another port", BoxWorld(R"({"telnet_port": 2323})"), false, kBox, 2323, 10, 1, 0,
                    50, kOk, true, true},
        OutcomeCase{"box without Telnet: refused", BoxWorld(R"({"telnet_port": 0})"), false, kBox, 23, 10, 0, 1000,
                    1100, kNoServer, true, true},
        OutcomeCase{"connection hangs: closed after MAX_Timer ticks", BoxWorld(), true, kBox, 23, 10, 0, 9000, 10000,
                    kNoServer, true, true},
        OutcomeCase{"connection hangs, MAX_Timer 3", BoxWorld(), true, kBox, 23, 3, 0, 2000, 3000, kNoServer, true,
                    true},
        OutcomeCase{"box answers no ping", BoxWorld(R"({"ping": false})"), false, kBox, 23, 10, -1, 4000, 4100,
                    kCannotPing, true, false},
        OutcomeCase{"unreachable gateway", BoxWorld(), false, "10.0.0.138", 23, 10, -1, 4000, 4100, kCannotPing, true,
                    false},
        OutcomeCase{"box down", BoxWorld(R"({"up": false})"), false, kBox, 23, 10, -1, 4000, 4100, kCannotPing, true,
                    false},
        OutcomeCase{"empty address", BoxWorld(), false, "", 23, 10, -1, 0, 0, kCannotPing, false, false},
        OutcomeCase{"address 0.0.0.0", BoxWorld(), false, "0.0.0.0", 23, 10, -1, 0, 0, kCannotPing, false, false},
        OutcomeCase{"port out of range", BoxWorld(), false, kBox, 70000, 10, 0, 0, 50, kNoServer, true, false}),
    [](const auto& info) { return ParamName(info.param.what); });

TEST_F(TelnetEngine, TracesTheOpeningAndTheExpiry) {
    Load(BoxWorld(), true);
    TTelnetFTPScenar engine;
    EXPECT_EQ(Test(engine, kBox).result, kNoTelnetServer);
    EXPECT_EQ(trace.Count("Timer Expired ! => _TelnetCnx.Close and _TimerCount:=0"), 1u);
    // Each test has its own ticks: a second hang takes as long as the first.
    Run second = Test(engine, kBox);
    EXPECT_EQ(second.result, kNoTelnetServer);
    EXPECT_GE(second.ms, 9000u);
    UseDroppingTcp(false);
    EXPECT_EQ(Test(engine, kBox).result, kTelnetServer);
    EXPECT_TRUE(trace.Contains("= Telnet : Open connection with : 192.168.1.254"));
    EXPECT_TRUE(trace.Contains("result ok => Fermeture de la connection"));
    EXPECT_EQ(trace.Count("Timer Expired ! => _TelnetCnx.Close and _TimerCount:=0"), 2u);
}

TEST_F(TelnetEngine, AConnectionKeptOpenCarriesTheServersBannerIntoTheTranscript) {
    Load(BoxWorld(R"({"telnet_banner": "Bienvenue\r\nLogin: "})"));
    TTelnetFTPScenar engine;
    EXPECT_EQ(Test(engine, kBox, true).result, kTelnetServer);
    pc.VirtualLoop()->AdvanceBy(100);
    EXPECT_EQ(engine.AllScript, "Bienvenue\r\nLogin: " + Banner(kBox, kOk));
    // Still open: the next test needs no ping.
    EXPECT_EQ(Test(engine, "192.168.1.99").result, kTelnetServer);
    EXPECT_TRUE(trace.Contains("Telnet is already connected"));
    EXPECT_EQ(pc.icmp.requests.size(), 1u);
    EXPECT_EQ(pc.tcp.attempts.size(), 1u);
}

TEST_F(TelnetEngine, AnOversizedBannerIsCutToItsBound) {
    Load(BoxWorld(R"({"telnet_banner": ")" + std::string(60000, 'x') + R"("})"));
    TTelnetFTPScenar engine;
    EXPECT_EQ(Test(engine, kBox, true).result, kTelnetServer);
    pc.VirtualLoop()->AdvanceBy(1000);
    EXPECT_EQ(engine.AllScript, std::string(kMaxTelnetAnswer, 'x') + Banner(kBox, kOk));
}

// Peers that misbehave: one whose banner never ends (sent again every
// millisecond), one that accepts and never says a word, one that never
// accepts. Each test ends within its bound; the transcript keeps at most
// kMaxTelnetAnswer characters of what the peer sent, and nothing arrives
// once the connection is closed.
struct BadPeerCase {
    const char* what;
    std::string world;
    bool dropping, keep_open;
    int result;
    std::uint64_t max_ms;
    bool peer_text_bounded;  // the peer's text reaches kMaxTelnetAnswer and stays there
};

class TelnetBadPeers : public TelnetEngine, public ::testing::WithParamInterface<BadPeerCase> {};

TEST_P(TelnetBadPeers, EndInTheirBoundsWithABoundedTranscript) {
    const BadPeerCase& c = GetParam();
    Load(c.world, c.dropping);
    auto engine = std::make_unique<TTelnetFTPScenar>();
    Run run = Test(*engine, kBox, c.keep_open);
    EXPECT_EQ(run.result, c.result) << trace.Dump();
    EXPECT_LE(run.ms, c.max_ms);
    const std::size_t after_test = engine->AllScript.size();
    pc.VirtualLoop()->AdvanceBy(60000);  // 60,000 more turns of an endless banner
    const std::string banner = Banner(kBox, c.result == kTelnetServer ? kOk : kNoServer);
    std::string peer = engine->AllScript;
    const std::size_t at = peer.find(banner);
    ASSERT_NE(at, std::string::npos) << peer.substr(0, 200);
    peer.erase(at, banner.size());
    if (c.peer_text_bounded) {
        std::string repeated;
        while (repeated.size() < kMaxTelnetAnswer) repeated += "login: ";
        EXPECT_TRUE(peer == repeated.substr(0, kMaxTelnetAnswer)) << peer.size() << " characters of the peer";
    } else {
        // Closed (or silent): nothing came after the test.
        EXPECT_EQ(engine->AllScript.size(), after_test);
        EXPECT_LE(peer.size(), 7u * 2);  // at most what came with the opening
    }
    // The engine's end closes the connection: the endless banner stops, and
    // nothing of it is left on the loop.
    engine.reset();
    EXPECT_EQ(pc.VirtualLoop()->PendingCount(), 0u) << trace.Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Peers, TelnetBadPeers,
    ::testing::Values(BadPeerCase{"endless banner, closed after the test",
                                  BoxWorld(R"({"telnet_banner": "login: ", "telnet_repeat_ms": 1})"), false, false,
                                  kTelnetServer, 50, false},
                      BadPeerCase{"endless banner, kept open",
                                  BoxWorld(R"({"telnet_banner": "login: ", "telnet_repeat_ms": 1})"), false, true,
                                  kTelnetServer, 50, true},
                      BadPeerCase{"silent server, kept open", BoxWorld(R"({"telnet_banner": ""})"), false, true,
                                  kTelnetServer, 50, false},
                      BadPeerCase{"server that never accepts", BoxWorld(), true, false, kNoTelnetServer, 10000, false}),
    [](const auto& info) { return ParamName(info.param.what); });

struct DialCase {
    const char* what;
    std::string os;
    std::optional<RegValue> enable, no_net;
    RegValue never_enable, never_no_net;
};

class TelnetAutoDial : public TelnetEngine, public ::testing::WithParamInterface<DialCase> {};

// During the test auto-dial is "never"; afterwards the user's values are
// back exactly as they were, mode 1 included.
TEST_P(TelnetAutoDial, NeverDuringTheTestThenTheUsersValues) {
    const DialCase& c = GetParam();
    Load(BoxWorld(R"({"ping": false})", c.os));
    if (c.enable) pc.registry.Seed(kDialKey, "EnableAutodial", *c.enable);
    if (c.no_net) pc.registry.Seed(kDialKey, "NoNetAutodial", *c.no_net);
    TTelnetFTPScenar engine;
    std::optional<RegValue> during_enable, during_no_net;
    ScopedTimer look;
    look.Start(pc.Loop(), 2000, false, [&] {
        during_enable = Dial("EnableAutodial");
        during_no_net = Dial("NoNetAutodial");
    });
    EXPECT_EQ(Test(engine, kBox).result, kTelnetNoAddress);  // the ping's 4 s
    EXPECT_EQ(during_enable, c.never_enable) << c.what;
    EXPECT_EQ(during_no_net, c.never_no_net) << c.what;
    EXPECT_EQ(Dial("EnableAutodial"), c.enable) << c.what;
    EXPECT_EQ(Dial("NoNetAutodial"), c.no_net) << c.what;
}

const RegValue kZero = RegValue::DWord(0), kOne = RegValue::DWord(1);
RegValue Bin(std::uint8_t b) { return RegValue::Binary({b, 0, 0, 0}); }
const std::string kWin98 = R"({"platform": "9x", "major": 4, "minor": 10, "build": 67766222})";
const std::string kWinMe = R"({"platform": "9x", "major": 4, "minor": 90, "build": 73010104})";

INSTANTIATE_TEST_SUITE_P(Systems, TelnetAutoDial,
                         ::testing::Values(DialCase{"XP always", "", kOne, kZero, kZero, kZero},
                                           DialCase{"XP mode 1", "", kZero, kOne, kZero, kZero},
                                           DialCase{"XP if no network", "", kOne, kOne, kZero, kZero},
                                           DialCase{"XP nothing stored", "", std::nullopt, std::nullopt, kZero, kZero},
                                           DialCase{"98 binary always", kWin98, Bin(1), Bin(0), Bin(0), Bin(0)},
                                           DialCase{"98 binary mode 1", kWin98, Bin(0), Bin(1), Bin(0), Bin(0)},
                                           DialCase{"Me mode 1", kWinMe, kZero, Bin(1), kZero, Bin(0)}),
                         [](const auto& info) { return ParamName(info.param.what); });

TEST_F(TelnetEngine, TheLoopRunsOnDuringATest) {
    Load(BoxWorld(), true);
    TTelnetFTPScenar engine;
    int ticks = 0;
    ScopedTimer other;
    other.Start(pc.Loop(), 100, true, [&] { ++ticks; });
    Run run = Test(engine, kBox);
    EXPECT_EQ(run.result, kNoTelnetServer);
    EXPECT_GE(ticks, static_cast<int>(run.ms / 100) - 1);
    EXPECT_LE(pc.Loop().LongestPumpGapMs(), 10u);
}

TEST_F(TelnetEngine, StoppedFromOutsideDuringATest) {
    Load(BoxWorld(R"({"ping": false})"));
    pc.registry.Seed(kDialKey, "EnableAutodial", kOne);
    auto engine = std::make_unique<TTelnetFTPScenar>();
    ScopedTimer stop;
    stop.Start(pc.Loop(), 1000, false, [&] { engine->Stop(); });
    Run run = Test(*engine, kBox);
    EXPECT_EQ(run.result, kNoTelnetServer);
    EXPECT_LT(run.ms, 1500u);
    EXPECT_EQ(engine->statut, statut_Interupted);
    EXPECT_TRUE(trace.Contains("TTelnetFTPScenar - Stop Evenement..."));
    EXPECT_TRUE(trace.Contains("statut Interupted during Application.ProcessMessages !!!"));
    EXPECT_EQ(Dial("EnableAutodial"), kOne);
    // A stopped engine tests nothing more.
    EXPECT_EQ(Test(*engine, kBox).result, kTelnetNoAddress);
    EXPECT_TRUE(trace.Contains("statut Interupted or NOT CREATED but function appel TelnetIsEnabled !!!"));
    EXPECT_EQ(pc.icmp.requests.size(), 1u);
}

TEST_F(TelnetEngine, FreedDuringATest) {
    Load(BoxWorld(), true);
    pc.registry.Seed(kDialKey, "EnableAutodial", kOne);
    auto engine = std::make_unique<TTelnetFTPScenar>();
    ScopedTimer free_it;
    free_it.Start(pc.Loop(), 3000, false, [&] { engine.reset(); });
    TTelnetFTPScenar* raw = engine.get();
    const std::uint64_t t0 = pc.VirtualLoop()->Now();
    EXPECT_EQ(raw->Telnetpossible(kBox, false), kNoTelnetServer);
    EXPECT_LT(pc.VirtualLoop()->Now() - t0, 3100u);
    EXPECT_EQ(Dial("EnableAutodial"), kOne);
    pc.VirtualLoop()->AdvanceBy(30000);  // nothing of the engine runs any more
}

TEST_F(TelnetEngine, PortText) {
    Load(BoxWorld());
    TTelnetFTPScenar engine;
    EXPECT_EQ(engine.Port, 23);
    engine.SetPortText("2323");
    EXPECT_EQ(engine.Port, 2323);
    engine.SetPortText("telnet");
    EXPECT_EQ(engine.Port, 23);
    EXPECT_EQ(engine.MAX_Timer, 10);
    EXPECT_TRUE(engine.CodeSiteSpeak());
    engine.SetCodeSiteSpeak(false);
    EXPECT_EQ(Test(engine, "").result, kTelnetNoAddress);
    for (const TraceLine& line : trace.lines) EXPECT_NE(line.category, "TelnetFTPScenar") << line.text;
}

}  // namespace
}  // namespace wiz::test
