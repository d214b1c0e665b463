// The virtual-time loop that the simulated PC and every shell test run on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/sim_loop.h"

namespace wiz {
namespace {

TEST(SimLoop, WaitsNestInsideHandlersAndTimeNeverGoesBack) {
    SimLoop loop;
    std::vector<std::string> log;
    auto note = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(loop.Now())); };
    loop.StartTimer(100, false, [&] {
        note("A start");
        loop.PumpedWait(1000);  // B fires inside this wait
        note("A end");
    });
    loop.StartTimer(500, false, [&] {
        note("B start");
        loop.PumpedWait(200);
        note("B end");
    });
    int ticks = 0;
    loop.StartTimer(300, true, [&] { ++ticks; });
    loop.AdvanceBy(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"A start@100", "B start@500", "B end@700", "A end@1100"}));
    EXPECT_EQ(ticks, 6);  // 300 .. 1800: periodic timers keep running inside nested waits
    EXPECT_EQ(loop.Now(), 2000u);
}

TEST(SimLoop, ZeroWaitReturnsAtOnce) {
    SimLoop loop;
    loop.AdvanceBy(50);
    bool ran = false;
    loop.StartTimer(0, false, [&] { ran = true; });
    loop.PumpedWait(0);
    EXPECT_EQ(loop.Now(), 50u);
    EXPECT_FALSE(ran);
    loop.ProcessMessages();
    EXPECT_TRUE(ran);
}

TEST(SimLoop, PostedEventsRunBeforeTimersInOrder) {
    SimLoop loop;
    std::string order;
    loop.StartTimer(0, false, [&] { order += "t"; });
    loop.Post([&] {
        order += "1";
        loop.Post([&] { order += "3"; });
    });
    loop.Post([&] { order += "2"; });
    loop.ProcessMessages();
    EXPECT_EQ(order, "123t");
}

TEST(SimLoop, WaitingWithNothingScheduledFails) {
    SimLoop loop;
    std::string told;
    loop.OnStall = [&](const std::string& why) { told = why; };
    EXPECT_THROW(loop.RunUntil([] { return false; }), SimStalled);
    EXPECT_NE(told.find("nothing is scheduled"), std::string::npos) << told;
    EXPECT_EQ(loop.Failure(), told);
    // A condition that holds, or a termination, ends the run without failure.
    SimLoop fine;
    bool done = false;
    fine.StartTimer(10, false, [&] { done = true; });
    fine.RunUntil([&] { return done; });
    EXPECT_EQ(fine.Now(), 10u);
    fine.StartTimer(20, false, [&] { fine.Terminate(); });
    fine.Run();
    EXPECT_TRUE(fine.Terminated());
    EXPECT_EQ(fine.Now(), 30u);
    EXPECT_EQ(fine.Failure(), "");
}

// What unwinds from a failure (a wait in a destructor, a modal window that
// closes) meets a loop that is over: every wait returns at once, nothing runs
// and nothing fails a second time, whichever way the loop failed.
TEST(SimLoop, AFailedLoopIsOverAndNeverFailsAgain) {
    struct Failing {
        const char* how;
        std::function<void(SimLoop&)> fail;
    };
    const Failing ways[] = {
        {"stall", [](SimLoop& l) { l.RunUntil([] { return false; }); }},
        {"bound in a pumped wait",
         [](SimLoop& l) {
             l.StartTimer(400, true, [] {});
             l.PumpedWait(5000);
         }},
        {"bound in a nested wait",
         [](SimLoop& l) {
             l.StartTimer(100, false, [&l] { l.PumpedWait(5000); });
             l.Run();
         }},
        {"bound in a paint-only wait", [](SimLoop& l) { l.WaitPaintOnly(5000); }},
    };
    for (const Failing& way : ways) {
        SimLoop loop(1000);
        int ran = 0;
        EXPECT_THROW(way.fail(loop), SimStalled) << way.how;
        ASSERT_NE(loop.Failure(), "") << way.how;
        EXPECT_TRUE(loop.Terminated()) << way.how;
        const std::uint64_t then = loop.Now();
        loop.StartTimer(0, false, [&] { ++ran; });
        loop.Post([&] { ++ran; });
        EXPECT_NO_THROW(loop.PumpedWait(60000)) << way.how;
        EXPECT_NO_THROW(loop.WaitPaintOnly(60000)) << way.how;
        EXPECT_NO_THROW(loop.RunUntil([] { return false; })) << way.how;
        EXPECT_NO_THROW(loop.ProcessMessages()) << way.how;
        EXPECT_NO_THROW(loop.AdvanceBy(60000)) << way.how;
        EXPECT_EQ(ran, 0) << way.how;
        EXPECT_EQ(loop.Now(), then) << way.how;
    }
}

TEST(SimLoop, TerminationEndsAWait) {
    SimLoop loop;
    bool later = false;
    loop.StartTimer(100, false, [&] { loop.Terminate(); });
    loop.StartTimer(5000, false, [&] { later = true; });
    loop.PumpedWait(10000);
    EXPECT_TRUE(loop.Terminated());
    EXPECT_FALSE(later);
}

TEST(SimLoop, RunPastItsTimeBoundFails) {
    SimLoop loop(10000);
    int ticks = 0;
    loop.StartTimer(1000, true, [&] { ++ticks; });
    EXPECT_THROW(loop.RunUntil([] { return false; }), SimStalled);
    EXPECT_EQ(ticks, 10);
    SimLoop waiting(5000);
    EXPECT_THROW(waiting.PumpedWait(6000), SimStalled);
    SimLoop painting(5000);
    EXPECT_THROW(painting.WaitPaintOnly(6000), SimStalled);
}

TEST(SimLoop, StoppedAndRearmedTimers) {
    SimLoop loop;
    int a = 0, b = 0;
    TimerId second = 0;
    loop.StartTimer(100, false, [&] {
        ++a;
        loop.StopTimer(second);  // due at the same time, stopped before it runs
    });
    second = loop.StartTimer(100, false, [&] { ++b; });
    loop.AdvanceBy(100);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(loop.PendingCount(), 0u);

    Timer t(loop, 250);
    int fired = 0;
    t.OnTimer = [&] { ++fired; };
    t.SetEnabled(true);
    loop.AdvanceBy(200);
    t.SetInterval(500);  // restarts from now
    loop.AdvanceBy(400);
    EXPECT_EQ(fired, 0);
    loop.AdvanceBy(100);
    EXPECT_EQ(fired, 1);
}

TEST(SimLoop, TickCountWrapsLikeTheSystemsAndTimersDoNotCare) {
    SimLoop loop;
    loop.SetTickBase(0xFFFFFF00u);  // 256 ms before the 32-bit tick count wraps
    std::uint32_t start = loop.TickCount();
    std::vector<std::uint64_t> fired;
    loop.StartTimer(300, false, [&] { fired.push_back(loop.Now()); });  // due after the wrap
    std::uint32_t ticks = 0;
    loop.StartTimer(100, true, [&] { ++ticks; });
    loop.AdvanceBy(299);
    EXPECT_TRUE(fired.empty());
    EXPECT_LT(loop.TickCount(), start);  // wrapped
    EXPECT_EQ(static_cast<std::uint32_t>(loop.TickCount() - start), 299u);
    loop.AdvanceBy(1000);
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{300}));
    EXPECT_EQ(ticks, 12u);
    EXPECT_EQ(static_cast<std::uint32_t>(loop.TickCount() - start), 1299u);
}

TEST(SimLoop, StallAndTimeBoundAreLoopFailures) {
    SimLoop stalled(1000);
    EXPECT_THROW(stalled.RunUntil([] { return false; }), LoopFailure);
    SimLoop bounded(1000);
    bounded.StartTimer(500, true, [] {});
    EXPECT_THROW(bounded.PumpedWait(2000), LoopFailure);
}

// Waits that pump the loop are no gap; a handler that only lets painting
// through (a blocking wait) is, nested or not.
TEST(SimLoop, LongestGapBetweenReturnsToThePump) {
    SimLoop loop;
    loop.StartTimer(100, false, [&] {
        loop.PumpedWait(5000);
        loop.WaitPaintOnly(300);
    });
    loop.StartTimer(200, false, [&] { loop.WaitPaintOnly(700); });  // runs inside the wait above
    loop.StartTimer(9000, false, [&] { loop.Terminate(); });
    loop.Run();
    EXPECT_EQ(loop.LongestPumpGapMs(), 700u);

    SimLoop idle;
    idle.StartTimer(60000, false, [&] { idle.Terminate(); });
    idle.Run();
    EXPECT_EQ(idle.LongestPumpGapMs(), 0u);
}

// A section (a road taken) has its own longest gap, from its start on; the
// whole run's figure keeps the gaps before it.
TEST(SimLoop, LongestGapOfASection) {
    SimLoop loop;
    loop.StartTimer(100, false, [&] { loop.WaitPaintOnly(700); });
    loop.StartTimer(1000, false, [&] { loop.StartPumpGapSection(); });
    loop.StartTimer(2000, false, [&] { loop.WaitPaintOnly(40); });
    loop.StartTimer(3000, false, [&] { loop.Terminate(); });
    loop.Run();
    EXPECT_EQ(loop.LongestPumpGapMs(), 700u);
    EXPECT_EQ(loop.LongestPumpGapInSectionMs(), 40u);
}

// The one way to wait: it ends on the event that ends it and says which.
TEST(SimLoop, WaitUntilSaysWhatEndedIt) {
    struct Case {
        const char* what;
        std::uint32_t set_at;        // a timer makes the condition true then (0: never)
        std::uint32_t terminate_at;  // a timer terminates then (0: never)
        std::uint32_t bound;
        WaitEnd end;
        std::uint64_t ended_at;
    };
    const Case cases[] = {
        {"condition before the bound", 300, 0, 1000, WaitEnd::Condition, 300},
        {"bound before the condition", 1500, 0, 1000, WaitEnd::Bound, 1000},
        {"program ending first", 700, 400, 1000, WaitEnd::Ending, 400},
        {"no bound", 2500, 0, kNoBound, WaitEnd::Condition, 2500},
    };
    for (const Case& c : cases) {
        SimLoop loop;
        bool flag = false;
        int asked = 0;
        if (c.set_at) loop.StartTimer(c.set_at, false, [&] { flag = true; });
        if (c.terminate_at) loop.StartTimer(c.terminate_at, false, [&] { loop.Terminate(); });
        loop.StartTimer(250, true, [] {});  // other work keeps the loop busy meanwhile
        WaitEnd end = loop.WaitUntil(
            [&] {
                ++asked;
                return flag;
            },
            c.bound);
        EXPECT_EQ(end, c.end) << c.what;
        EXPECT_EQ(loop.Now(), c.ended_at) << c.what;
        // Asked around events (a few times for each), not on a clock of its own.
        EXPECT_LE(asked, 3 * static_cast<int>(c.ended_at / 250 + 2)) << c.what;
    }
}

TEST(SimLoop, WaitUntilHoldingAlreadyRunsNothing) {
    SimLoop loop;
    bool ran = false;
    loop.Post([&] { ran = true; });
    EXPECT_EQ(loop.WaitUntil([] { return true; }, 1000), WaitEnd::Condition);
    EXPECT_FALSE(ran);
    EXPECT_EQ(loop.WaitUntil([] { return false; }, 0), WaitEnd::Bound);
    EXPECT_TRUE(ran);  // a zero bound still handles what is due now
    EXPECT_EQ(loop.Now(), 0u);
}

}  // namespace
}  // namespace wiz
