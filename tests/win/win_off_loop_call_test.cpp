// A slow call on a worker thread hands its result to the loop: the loop
// keeps running meanwhile (the work below cannot even finish unless a loop
// timer runs), the completion runs on the loop thread after the starting
// call has returned, and a dropped handle or a closed gate drops it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "base/loop_scope.h"
#include "win32/loop_gate.h"
#include "win32/platform/off_loop_call.h"
#include "win32/win_loop.h"

namespace wiz::win32::test {
namespace {

// A manual-reset event, closed at the end of the test.
struct Event {
    Event() : h(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Event() { CloseHandle(h); }
    HANDLE h;
};

class OffLoopCall : public ::testing::Test {
protected:
    Win32Loop loop;
    std::shared_ptr<LoopGate> gate = std::make_shared<LoopGate>(loop);
};

TEST_F(OffLoopCall, RunsOnAWorkerWhileTheLoopRunsAndCompletesOnTheLoop) {
    // The work waits (at most 10 s) for an event that only a loop timer sets:
    // it ends in time only if the loop keeps running while the call is out.
    auto timer_ran = std::make_shared<Event>();
    const DWORD loop_thread = GetCurrentThreadId();
    struct Seen {
        DWORD worker_thread = 0;
        bool timer_seen = false;
    };
    std::optional<Seen> result;
    DWORD completed_on = 0;
    platform::CallHandle call = RunOffLoop<Seen>(
        gate,
        [timer_ran] {
            Seen s;
            s.worker_thread = GetCurrentThreadId();
            s.timer_seen = WaitForSingleObject(timer_ran->h, 10000) == WAIT_OBJECT_0;
            return s;
        },
        [&](Seen s) {
            completed_on = GetCurrentThreadId();
            result = s;
        },
        Seen{});
    ASSERT_TRUE(call);
    EXPECT_FALSE(result.has_value()) << "completed inside the starting call";
    ScopedTimer timer;
    timer.Start(loop, 50, false, [timer_ran] { SetEvent(timer_ran->h); });

    loop.WaitUntil([&] { return result.has_value(); }, 15000);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->timer_seen);
    EXPECT_NE(result->worker_thread, loop_thread);
    EXPECT_EQ(completed_on, loop_thread);
}

TEST_F(OffLoopCall, ADroppedHandleOrAClosedGateDropsTheCompletion) {
    // Sets its event when the worker lets its job go, after the job's post.
    struct JobGone {
        explicit JobGone(HANDLE e) : event(e) {}
        ~JobGone() { SetEvent(event); }
        HANDLE event;
    };
    for (bool close_gate : {false, true}) {
        SCOPED_TRACE(close_gate ? "gate closed" : "handle dropped");
        auto own_gate = std::make_shared<LoopGate>(loop);
        auto release = std::make_shared<Event>();
        Event gone;
        bool completed = false;
        platform::CallHandle call = RunOffLoop<int>(
            own_gate,
            [release, sentinel = std::make_shared<JobGone>(gone.h)] {
                WaitForSingleObject(release->h, 10000);
                return 1;
            },
            [&](int) { completed = true; }, 0);
        if (close_gate) own_gate->Close();
        else call.reset();
        SetEvent(release->h);
        ASSERT_EQ(WaitForSingleObject(gone.h, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
        // The worker's post, if any, comes before this one.
        bool posted_after = false;
        loop.Post([&] { posted_after = true; });
        loop.WaitUntil([&] { return posted_after; }, 5000);
        EXPECT_TRUE(posted_after);
        EXPECT_FALSE(completed);
    }
}

TEST_F(OffLoopCall, ACallDecidedAtOnceStillAnswersThroughTheLoop) {
    std::optional<int> answer;
    platform::CallHandle call = CompleteOnLoop<int>(gate, [&](int v) { answer = v; }, 50);
    EXPECT_FALSE(answer.has_value());
    loop.WaitUntil([&] { return answer.has_value(); }, 5000);
    EXPECT_EQ(answer, 50);

    bool dropped_ran = false;
    platform::CallHandle dropped = CompleteOnLoop<int>(gate, [&](int) { dropped_ran = true; }, 1);
    dropped.reset();
    bool later = false;
    loop.Post([&] { later = true; });
    loop.WaitUntil([&] { return later; }, 5000);
    EXPECT_FALSE(dropped_ran);
}

}  // namespace
}  // namespace wiz::win32::test
