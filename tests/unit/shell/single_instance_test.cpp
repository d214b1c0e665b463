// One running instance: a later start hands its parameters to the running one.
#include <gtest/gtest.h>

#include "shell/application.h"
#include "app/main_form.h"
#include "app/program.h"
#include "sim/sim_pc.h"
#include "support/sim_wizard.h"

namespace wiz::test {
namespace {

using platform::InstanceClaim;

TEST(SimInstance, LaterClaimsHandOverThroughTheLoop) {
    sim::SimPc pc;
    std::vector<std::vector<std::string>> received;
    auto receive = [&](const std::vector<std::string>& p) { received.push_back(p); };
    EXPECT_EQ(pc.instance.Claim({"-a"}, receive), InstanceClaim::First);
    EXPECT_EQ(pc.instance.Claim({"-b", "c"}, nullptr), InstanceClaim::HandedOver);
    EXPECT_TRUE(received.empty());  // delivered by the loop, not inside the other start
    pc.Loop().ProcessMessages();
    EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{"-b", "c"}}));

    // The last argument limits the fault to one send: this claim fails with NotDelivered, while
    // the "-late" claim after it is handed over again.
    pc.faults.Add("Instance.Send", platform::kErrorAccessDenied, "", 1);
    EXPECT_EQ(pc.instance.Claim({"-x"}, nullptr), InstanceClaim::NotDelivered);

    // Parameters still on their way when the running start ends are dropped.
    EXPECT_EQ(pc.instance.Claim({"-late"}, nullptr), InstanceClaim::HandedOver);
    // Releasing while "-late" is still queued discards it, so the count stays at the one delivery
    // of {"-b", "c"}, and the name is free for the next claim to be First.
    pc.instance.Release();
    pc.Loop().ProcessMessages();
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(pc.instance.Claim({}, receive), InstanceClaim::First);

    // A name that cannot be made lets every start run on its own.
    sim::SimPc other;
    // With no count given, the fault holds for both claims below, so neither start finds the other
    // and each is First.
    other.faults.Add("Instance.Claim", platform::kErrorAccessDenied);
    EXPECT_EQ(other.instance.Claim({}, receive), InstanceClaim::First);
    EXPECT_EQ(other.instance.Claim({}, receive), InstanceClaim::First);
}

class SecondStart : public ::testing::Test {
protected:
    // Another start of the program on the same PC, `ms` after this one, with these parameters.
    void StartAgainAt(std::uint64_t ms, std::vector<std::string> params) {
        // The timer fires inside the running start's own loop, so the later RunWizconnect is
        // nested in the first and must return before the first can go on. `params` is captured by
        // copy because StartAgainAt has returned by then.
        loop.StartTimer(static_cast<std::uint32_t>(ms), false, [this, params] {
            app::TFormWZ* running = app::FormWZ();
            w.pc.os.arguments = params;
            results.push_back(app::RunWizconnect());
            EXPECT_EQ(app::FormWZ(), running);  // the later start made no window
        });
    }
    SimWizard w;
    // Bound from `w`, so it must stay declared after it: members are initialised in declaration
    // order.
    SimLoop& loop = *w.pc.VirtualLoop();
    std::vector<int> results;
    // Tells a run ended by the guard timer from one ended by a quit order, since RunWizconnect
    // returns 0 in both cases.
    bool guard_fired = false;
};

TEST_F(SecondStart, HandsOverItsParametersAndQuitEndsTheRunningOne) {
    // The form exists only once RunWizconnect is under way, so it is reached from a timer, well
    // before the first later start at 1000 ms.
    loop.StartTimer(1, false, [] { app::FormWZ()->CSGO.SetEnabled(true); });
    StartAgainAt(1000, {"-t", "x y"});
    StartAgainAt(2000, {"-quit"});
    loop.StartTimer(60000, false, [this] {
        guard_fired = true;
        loop.Terminate();
    });
    EXPECT_EQ(app::RunWizconnect(), 0);
    EXPECT_FALSE(guard_fired);
    // The order sent at 2000 ms takes effect without virtual time moving on; the guard at 60000 ms
    // is never reached.
    EXPECT_EQ(loop.Now(), 2000u);
    EXPECT_EQ(results, (std::vector<int>{0, 0}));
    EXPECT_EQ(w.trace.Count("Another instance runs : parameters handed over"), 2u);
    // "x y" arrives as one parameter, its space kept, which is why the first count is 2 and not 3.
    for (const char* line : {"Param Count = 2", "Param[0]= -t", "Param[1]= x y", "Param Count = 1", "Param[0]= -quit",
                             "QUIT From Command Line"})
        EXPECT_TRUE(w.trace.Contains(line)) << line;
    EXPECT_FALSE(w.pc.instance.Claimed());
    EXPECT_EQ(app::FormWZ(), nullptr);
}

TEST_F(SecondStart, OtherParametersLeaveTheRunningOneAlone) {
    StartAgainAt(1000, {"-T"});
    loop.StartTimer(5000, false, [this] {
        guard_fired = true;
        loop.Terminate();
    });
    EXPECT_EQ(app::RunWizconnect(), 0);
    // "-T" is no quit order, so only the guard at 5000 ms ends the run.
    EXPECT_TRUE(guard_fired);
    EXPECT_EQ(results, (std::vector<int>{0}));
}

TEST_F(SecondStart, UnreachableRunningStartStillEndsTheLaterOne) {
    // Set without a count, so it still applies when the later start sends at 1000 ms.
    w.pc.faults.Add("Instance.Send", platform::kErrorAccessDenied);
    StartAgainAt(1000, {"-Q"});
    loop.StartTimer(5000, false, [this] {
        guard_fired = true;
        loop.Terminate();
    });
    EXPECT_EQ(app::RunWizconnect(), 0);
    EXPECT_TRUE(guard_fired);  // the quit order never arrived
    EXPECT_EQ(results, (std::vector<int>{0}));
    EXPECT_TRUE(w.trace.Contains("Another instance runs : parameters could not be handed over"));
}

// Here the world text schedules the later start, not a test timer, and there is no guard: the
// clock stopping at 1500 ms shows that "-Q" ended the run.
TEST(SecondStartFromTheWorld, QuitOrderEndsTheRunningStart) {
    SimWizard w(R"({"later_starts": [{"at_ms": 1500, "parameters": ["-Q"]}]})");
    EXPECT_EQ(app::RunWizconnect(), 0);
    EXPECT_EQ(w.pc.VirtualLoop()->Now(), 1500u);
    EXPECT_EQ(w.pc.instance.handed_over, (std::vector<std::vector<std::string>>{{"-Q"}}));
}

}  // namespace
}  // namespace wiz::test
