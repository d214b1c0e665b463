// Loop work owned by an object ends with it: guarded posts and scoped timers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/loop_scope.h"
#include "sim/sim_loop.h"

namespace wiz {
namespace {

// Posts `[this]` work and keeps a timer, as the program's watchers do.
struct Owner {
    Owner(EventLoop& loop, std::string* log) : loop(loop), log(log) {}
    // The posted work holds a bare pointer to this object and reads its name, so it must go
    // through the token, which drops the call once the owner is gone.
    void Later(const std::string& what) {
        token.Post(loop, [this, what] { *log += what + "(" + name + ")"; });
    }
    EventLoop& loop;
    LoopToken token;
    ScopedTimer timer;
    // Belongs to the test and outlives the owner, so it can be read after the owner is destroyed.
    std::string* log;
    std::string name = "owner";
};

TEST(LoopToken, PostWhoseOwnerDiedBeforeItRanDoesNothing) {
    SimLoop loop;
    std::string log;
    auto kept = std::make_unique<Owner>(loop, &log);
    auto gone = std::make_unique<Owner>(loop, &log);
    kept->Later("a");
    gone->Later("b");
    kept->Later("c");
    // "b" is still queued at this point; it must be skipped when its turn comes, without
    // disturbing "a" and "c" around it.
    gone.reset();
    loop.ProcessMessages();
    EXPECT_EQ(log, "a(owner)c(owner)");
    EXPECT_EQ(loop.PendingCount(), 0u);
}

TEST(LoopToken, RevokeDropsWhatWasPostedOrGuardedBefore) {
    SimLoop loop;
    LoopToken token;
    std::string log;
    token.Post(loop, [&] { log += "1"; });
    std::function<void()> guarded = token.Guard([&] { log += "2"; });
    // Cancels "1" and "2" but leaves the token usable: "3" and "4", handed over afterwards, still
    // run.
    token.Revoke();
    token.Post(loop, [&] { log += "3"; });
    loop.Post(guarded);
    loop.ProcessMessages();
    // The revoked wrapper does nothing either way, whether the loop runs it or it is called
    // directly.
    guarded();
    EXPECT_EQ(log, "3");
    token.Guard([&] { log += "4"; })();
    EXPECT_EQ(log, "34");
}

TEST(ScopedTimer, StopsWithItsOwnerAndTellsWhetherItIsArmed) {
    SimLoop loop;
    std::string log;
    auto owner = std::make_unique<Owner>(loop, &log);
    ScopedTimer once;
    EXPECT_FALSE(once.Active());
    ASSERT_TRUE(once.Start(loop, 100, false, [&] { log += "once "; }));
    ASSERT_TRUE(owner->timer.Start(loop, 30, true, [&] { log += "tick "; }));
    EXPECT_TRUE(once.Active());
    // Ticks fall at 30 and 60. The owner goes at 70, before the tick due at 90, and the one-shot
    // still fires at 100.
    loop.AdvanceBy(70);
    owner.reset();  // its periodic timer goes with it
    loop.AdvanceBy(100);
    EXPECT_FALSE(once.Active());
    EXPECT_EQ(log, "tick tick once ");
    EXPECT_EQ(loop.PendingCount(), 0u);
}

TEST(ScopedTimer, RestartReplacesTheRunAndAMovedTimerKeepsIt) {
    SimLoop loop;
    std::vector<std::uint64_t> fired;
    ScopedTimer t;
    t.Start(loop, 100, false, [&] { fired.push_back(loop.Now()); });
    loop.AdvanceBy(50);
    // Restarting at 50 drops the run due at 100 and sets a new one for 150, the only time
    // recorded.
    t.Start(loop, 100, false, [&] { fired.push_back(loop.Now()); });  // due at 150 now, once
    ScopedTimer moved = std::move(t);
    // Reading the moved-from timer is deliberate: it must report that it no longer holds the run.
    EXPECT_FALSE(t.Active());
    EXPECT_TRUE(moved.Active());
    loop.AdvanceBy(200);
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{150}));

    // A one-shot handler may start its own timer again; assigning stops the old run.
    int runs = 0;
    // The handler restarts the very timer that is calling it. The first run comes after 10 ms and
    // the second 10 ms later; the inner handler starts nothing, so the count stops at 2.
    moved.Start(loop, 10, false, [&] {
        ++runs;
        moved.Start(loop, 10, false, [&] { ++runs; });
    });
    loop.AdvanceBy(100);
    EXPECT_EQ(runs, 2);
    ScopedTimer other;
    other.Start(loop, 10, true, [&] { ++runs; });
    // Assigning an empty timer stops the periodic run before its first tick, so the count stays at
    // 2.
    other = ScopedTimer();
    loop.AdvanceBy(100);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(loop.PendingCount(), 0u);
}

}  // namespace
}  // namespace wiz
