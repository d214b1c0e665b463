// The simulated service control manager: states through virtual time, the
// answers Windows gives to controls that do not fit the state, the
// listing's buffer, answers through the loop, faults and the world's mistakes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sim/sim_pc.h"
#include "support/world_mistakes.h"

namespace wiz::test {
namespace {

using namespace platform;

// Drives the simulated services through starts, stops and listings on a virtual clock, with no
// real waiting. The fixture loads this world anew for each of its tests, and Await issues a call
// and runs the loop until the callback has delivered the answer. An answer only says whether the
// request was accepted; the service reaches its final state later, once the clock has been
// advanced past its start or stop time. Faults registered on the PC make a chosen step fail. The
// last test needs no fixture, as it only checks which worlds are refused.
constexpr char kWorld[] = R"({"services": [
  {"key_name": "WZCSVC", "display_name": "Configuration automatique sans fil", "state": "running",
   "start_ms": 3000, "stop_ms": 800},
  {"key_name": "Dhcp", "display_name": "Client DHCP"},
  {"key_name": "Spooler", "disabled": true},
  {"key_name": "Lent", "state": "start_pending"}
]})";

// The four services start from different ground: one running with known durations, one stopped by
// default, one disabled and one stuck in a pending start.
class SimServicesTest : public ::testing::Test {
protected:
    SimServicesTest() { pc.LoadWorld(kWorld); }
    SimLoop& loop() { return *pc.VirtualLoop(); }
    // Runs the loop until the call's answer; the virtual time it came at in `at`.
    template <class Start>
    ServiceAnswer Await(Start start, std::uint64_t* at = nullptr) {
        std::optional<ServiceAnswer> answer;
        // The handle must live until the answer is in, because dropping it silences the callback.
        // That is the behaviour ADroppedCallStillTakesEffectButNeverAnswers checks.
        CallHandle call = start([&answer](ServiceAnswer a) { answer = std::move(a); });
        // Answers have to come through the loop, so callers may rely on their callback not running
        // before the call returns.
        EXPECT_FALSE(answer) << "answered inside the call";
        loop().RunUntil([&] { return answer.has_value(); });
        if (at) *at = loop().Now();
        return *answer;
    }
    // The key must exist in the world, since the result of Find is dereferenced unchecked.
    ServiceState StateOf(const std::string& key) { return pc.services.Find(key)->state; }

    sim::SimPc pc;
};

TEST_F(SimServicesTest, StartAndStopPassThroughTheirPendingStatesInVirtualTime) {
    std::vector<std::string> seen;
    Connection c = pc.services.OnStateChanged.Connect([&](const sim::SimService& s) {
        // Time, key and state go into one string, so a single comparison below checks order and
        // clock together.
        seen.push_back(std::to_string(loop().Now()) + " " + s.key_name + " " + sim::ServiceStateName(s.state));
    });
    std::uint64_t at = 0;
    // Lower case on purpose: the key is matched without regard to case, yet the request log below
    // shows the world's spelling.
    ServiceAnswer stop = Await([&](auto done) { return pc.services.Stop("wzcsvc", std::move(done)); }, &at);
    EXPECT_EQ(stop.failed_at, ServiceStep::None);
    EXPECT_EQ(at, sim::SimServices::kAnswerMs);
    // A listing meanwhile sees the service stopping.
    ServiceAnswer list = Await([&](auto done) { return pc.services.List(0, std::move(done)); });
    ASSERT_EQ(list.services.size(), 4u);
    EXPECT_EQ(list.services[0], (ServiceEntry{"WZCSVC", "Configuration automatique sans fil", ServiceState::StopPending}));
    EXPECT_EQ(list.services[1], (ServiceEntry{"Dhcp", "Client DHCP", ServiceState::Stopped}));
    EXPECT_EQ(list.services[2].display_name, "Spooler");  // no display name: the key name
    // The stop and the listing together took 40 ms, so this ends at 1040, past the stop's end at
    // 800. The start then runs from 1040 to 4040, its 3000 ms.
    loop().AdvanceBy(1000);
    EXPECT_EQ(StateOf("WZCSVC"), ServiceState::Stopped);
    ServiceAnswer start = Await([&](auto done) { return pc.services.Start("WZCSVC", std::move(done)); });
    EXPECT_EQ(start.failed_at, ServiceStep::None);
    loop().AdvanceBy(5000);
    EXPECT_EQ(seen, (std::vector<std::string>{"0 WZCSVC stop_pending", "800 WZCSVC stopped", "1040 WZCSVC start_pending",
                                              "4040 WZCSVC running"}));
    EXPECT_EQ(pc.services.requests, (std::vector<std::string>{"stop WZCSVC", "start WZCSVC"}));
}

TEST_F(SimServicesTest, ControlsThatDoNotFitTheStateFailAsWindowsAnswers) {
    struct Case {
        const char* what;
        bool start;
        const char* key;
        ServiceStep step;
        WinError error;
    };
    // A key that names no service fails at OpenService, and a display name counts as such. A known
    // service in an unsuitable state fails at Control.
    const Case cases[] = {
        {"start of a running service", true, "WZCSVC", ServiceStep::Control, kErrorServiceAlreadyRunning},
        {"start of a starting service", true, "Lent", ServiceStep::Control, kErrorServiceAlreadyRunning},
        {"start of a disabled service", true, "Spooler", ServiceStep::Control, kErrorServiceDisabled},
        {"stop of a stopped service", false, "Dhcp", ServiceStep::Control, kErrorServiceNotActive},
        {"stop of a starting service", false, "Lent", ServiceStep::Control, sim::kErrorServiceCannotAcceptControl},
        {"start by display name", true, "Client DHCP", ServiceStep::OpenService, kErrorServiceDoesNotExist},
        {"stop of an unknown service", false, "Inconnu", ServiceStep::OpenService, kErrorServiceDoesNotExist},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServiceAnswer a = Await([&](auto done) {
            return c.start ? pc.services.Start(c.key, std::move(done)) : pc.services.Stop(c.key, std::move(done));
        });
        EXPECT_EQ(a.failed_at, c.step);
        EXPECT_EQ(a.error, c.error);
    }
    // Only accepted controls are logged, so seven refusals leave the list empty.
    EXPECT_TRUE(pc.services.requests.empty());
    EXPECT_EQ(StateOf("Lent"), ServiceState::StartPending);  // a pending state from the world stays
}

TEST_F(SimServicesTest, AListingFailsWithMoreDataWhenTheBufferIsTooSmall) {
    // 48 bytes per entry and both names in UTF-16 with their zeros.
    std::size_t expected = (48 + 2 * 7 + 2 * 35) + (48 + 2 * 5 + 2 * 12) + (48 + 2 * 8 + 2 * 8) + (48 + 2 * 5 + 2 * 5);
    ASSERT_EQ(pc.services.ListBytes(), expected);
    EXPECT_EQ(Await([&](auto done) { return pc.services.List(expected, std::move(done)); }).services.size(), 4u);
    // One byte less than needed gives no partial list, only the error and the size to ask for. A
    // size of 0, as the other tests pass, sets no such limit.
    ServiceAnswer small = Await([&](auto done) { return pc.services.List(expected - 1, std::move(done)); });
    EXPECT_EQ(small.failed_at, ServiceStep::Enumerate);
    EXPECT_EQ(small.error, kErrorMoreData);
    EXPECT_TRUE(small.services.empty());
    EXPECT_EQ(small.bytes_needed, expected);
    // A letter outside ASCII is one UTF-16 unit.
    pc.services.Add({"Été", "Été", ServiceState::Stopped});
    // "Été" takes 3 units and a zero, so 8 bytes for each of the two names, although its UTF-8
    // form is 5 bytes long.
    EXPECT_EQ(pc.services.ListBytes(), expected + 48 + 8 + 8);
}

TEST_F(SimServicesTest, ADroppedCallStillTakesEffectButNeverAnswers) {
    bool answered = false;
    CallHandle call = pc.services.Stop("WZCSVC", [&](ServiceAnswer) { answered = true; });
    // Dropped before the loop has run, so the answer is still outstanding. The 2000 ms that follow
    // cover the 800 ms stop.
    call.reset();
    loop().AdvanceBy(2000);
    EXPECT_FALSE(answered);
    EXPECT_EQ(StateOf("WZCSVC"), ServiceState::Stopped);
}

TEST_F(SimServicesTest, EveryFaultCallFailsItsStep) {
    struct Case {
        const char* call;
        bool list;
        ServiceStep step;
    };
    const Case cases[] = {
        {"Services.OpenManager", true, ServiceStep::OpenManager},
        {"Services.OpenManager", false, ServiceStep::OpenManager},
        {"Services.Enumerate", true, ServiceStep::Enumerate},
        {"Services.OpenService", false, ServiceStep::OpenService},
        {"Services.Start", false, ServiceStep::Control},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // The final 1 limits the fault to one call. If it lasted, the OpenManager fault would
        // still be there to fail the Enumerate case.
        pc.faults.Add(c.call, kErrorAccessDenied, {}, 1);
        ServiceAnswer a = Await([&](auto done) {
            return c.list ? pc.services.List(0, std::move(done)) : pc.services.Start("Dhcp", std::move(done));
        });
        EXPECT_EQ(a.failed_at, c.step);
        EXPECT_EQ(a.error, kErrorAccessDenied);
        EXPECT_EQ(StateOf("Dhcp"), ServiceState::Stopped);
    }
    // This fault is aimed at one service by name, and the lower-case spelling still hits WZCSVC.
    pc.faults.Add("Services.Stop", kErrorAccessDenied, "wzcsvc", 1);
    ServiceAnswer stop = Await([&](auto done) { return pc.services.Stop("WZCSVC", std::move(done)); });
    EXPECT_EQ(stop.failed_at, ServiceStep::Control);
    EXPECT_EQ(StateOf("WZCSVC"), ServiceState::Running);
}

TEST(SimServicesWorld, MistakesAreRefusedWithTheirPath) {
    struct Mistake {
        const char* world;
        const char* reason;
    };
    // Each reason is the path of the faulty key, with the array index. Keys differing only in case
    // are duplicates, and the second one, services[1], gets the blame.
    const Mistake cases[] = {
        {R"({"services": [{"display_name": "x"}]})", "services[0].key_name"},
        {R"({"services": [{"key_name": "A"}, {"key_name": "a"}]})", "services[1].key_name: two services"},
        {R"({"services": [{"key_name": "A", "state": "marche"}]})", "services[0].state"},
        {R"({"services": [{"key_name": "A", "start_ms": -1}]})", "services[0].start_ms"},
        {R"({"services": [{"key_name": "A", "etat": "running"}]})", "services[0].etat is not a key"},
    };
    for (const Mistake& c : cases) ExpectWorldRefused(c.world, c.reason);
}

}  // namespace
}  // namespace wiz::test
