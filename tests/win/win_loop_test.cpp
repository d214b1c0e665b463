// The Windows message loop: timers, posted events from other threads, waits
// and termination. Real time, with short bounds.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "win32/platform/windows_api.h"
#include "win32/win_loop.h"

namespace wiz::win32::test {
namespace {

class Win32LoopTest : public ::testing::Test {
protected:
    void TearDown() override {
        // A test that terminates leaves WM_QUIT for the thread: keep it from the next test.
        MSG msg;
        while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
    // RunUntil, given up after `ms`; false when it was given up.
    bool RunUntilOrGiveUp(const std::function<bool()>& done, std::uint32_t ms = 5000) {
        DWORD start = GetTickCount();
        bool gave_up = false;
        TimerId guard = loop.StartTimer(10, true, [&] { gave_up = GetTickCount() - start > ms; });
        loop.RunUntil([&] { return gave_up || done(); });
        loop.StopTimer(guard);
        return !gave_up;
    }
    Win32Loop loop;
};

TEST_F(Win32LoopTest, TimersFireInsidePumpedWait) {
    int periodic = 0, once = 0;
    TimerId p = loop.StartTimer(20, true, [&] { ++periodic; });
    loop.StartTimer(30, false, [&] { ++once; });
    ASSERT_NE(p, 0u);
    DWORD start = GetTickCount();
    loop.PumpedWait(250);
    EXPECT_GE(GetTickCount() - start, 250u);
    EXPECT_GE(periodic, 3);
    EXPECT_EQ(once, 1);

    loop.StopTimer(p);
    int after_stop = periodic;
    loop.PumpedWait(100);
    EXPECT_EQ(periodic, after_stop);
    EXPECT_EQ(once, 1);
}

TEST_F(Win32LoopTest, TimerMayStopItselfAndStartAnother) {
    int first = 0, second = 0;
    TimerId id = 0;
    id = loop.StartTimer(10, true, [&] {
        ++first;
        loop.StopTimer(id);
        loop.StartTimer(10, false, [&] { ++second; });
    });
    ASSERT_TRUE(RunUntilOrGiveUp([&] { return second > 0; }));
    loop.PumpedWait(60);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(Win32LoopTest, PumpedWaitOfZeroReturnsAtOnceWithoutHandlingEvents) {
    bool posted = false, timer = false;
    loop.Post([&] { posted = true; });
    loop.StartTimer(1, false, [&] { timer = true; });
    loop.WaitPaintOnly(20);  // the timer is due
    DWORD start = GetTickCount();
    loop.PumpedWait(0);
    EXPECT_LT(GetTickCount() - start, 50u);
    EXPECT_FALSE(posted);
    EXPECT_FALSE(timer);
    loop.ProcessMessages();
    EXPECT_TRUE(posted);
    EXPECT_TRUE(timer);
}

struct Poster {
    Win32Loop* loop;
    std::vector<int>* seen;
    DWORD thread_id = 0;
};

DWORD WINAPI PostFromThread(void* arg) {
    auto* p = static_cast<Poster*>(arg);
    for (int i = 0; i < 200; ++i) {
        p->loop->Post([p, i] {
            p->seen->push_back(i);
            p->thread_id = GetCurrentThreadId();
        });
    }
    return 0;
}

TEST_F(Win32LoopTest, PostsFromAnotherThreadArriveInOrderOnTheLoopThread) {
    std::vector<int> seen;
    Poster poster{&loop, &seen};
    HANDLE thread = CreateThread(nullptr, 0, &PostFromThread, &poster, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    bool arrived = RunUntilOrGiveUp([&] { return seen.size() == 200; });
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
    ASSERT_TRUE(arrived) << seen.size();
    for (int i = 0; i < 200; ++i) EXPECT_EQ(seen[i], i);
    EXPECT_EQ(poster.thread_id, GetCurrentThreadId());
}

TEST_F(Win32LoopTest, PaintOnlyWaitLeavesTimersAndPostsForLater) {
    bool posted = false, timer = false;
    loop.Post([&] { posted = true; });
    loop.StartTimer(10, false, [&] { timer = true; });
    loop.WaitPaintOnly(60);
    EXPECT_FALSE(posted);
    EXPECT_FALSE(timer);
    ASSERT_TRUE(RunUntilOrGiveUp([&] { return posted && timer; }));
}

TEST_F(Win32LoopTest, TerminateEndsRunAndLaterWaits) {
    loop.StartTimer(20, false, [&] { loop.Terminate(); });
    EXPECT_TRUE(RunUntilOrGiveUp([] { return false; }));  // ends only through Terminate
    EXPECT_TRUE(loop.Terminated());
    DWORD start = GetTickCount();
    loop.PumpedWait(1000);
    EXPECT_LT(GetTickCount() - start, 500u);
}

TEST_F(Win32LoopTest, QuitMessageFromElsewhereTerminates) {
    PostQuitMessage(0);
    loop.ProcessMessages();
    EXPECT_TRUE(loop.Terminated());
}

TEST_F(Win32LoopTest, ExceptionOfAHandlerReachesTheWaitsCaller) {
    loop.StartTimer(10, false, [] { throw std::runtime_error("dans le minuteur"); });
    bool after = false;
    try {
        loop.PumpedWait(2000);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "dans le minuteur");
    }
    // The loop goes on afterwards.
    loop.Post([&] { after = true; });
    EXPECT_TRUE(RunUntilOrGiveUp([&] { return after; }));
}

}  // namespace
}  // namespace wiz::win32::test
