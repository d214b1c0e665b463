// The Windows message loop: timers, posted events from other threads, waits
// and termination. Real time, with short bounds.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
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
    // RunUntil with a single one-shot guard at `ms`: nothing but the guard and
    // what the test arranges can wake the wait. False when it was given up.
    bool RunUntilWithin(const std::function<bool()>& done, std::uint32_t ms = 5000) {
        bool gave_up = false;
        TimerId guard = loop.StartTimer(ms, false, [&] { gave_up = true; });
        loop.RunUntil([&] { return gave_up || done(); });
        loop.StopTimer(guard);
        return !gave_up;
    }
    Win32Loop loop;
};

// Events closed at the end of the test.
struct Events {
    ~Events() {
        for (HANDLE h : handles) CloseHandle(h);
    }
    HANDLE Make(bool manual_reset) {
        HANDLE h = CreateEventW(nullptr, manual_reset ? TRUE : FALSE, FALSE, nullptr);
        if (h) handles.push_back(h);
        return h;
    }
    std::vector<HANDLE> handles;
};

bool Signalled(HANDLE h) { return WaitForSingleObject(h, 0) == WAIT_OBJECT_0; }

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

struct LatePoster {
    Win32Loop* loop;
    bool* flag;
};

DWORD WINAPI PostAfterAWhile(void* arg) {
    auto* p = static_cast<LatePoster*>(arg);
    Sleep(100);
    p->loop->Post([p] { *p->flag = true; });
    return 0;
}

// The one way to wait: it sleeps until an event, ends on the event that makes
// its condition true, and says what ended it. Nothing wakes it on a clock: the
// condition is asked around events only.
TEST_F(Win32LoopTest, WaitUntilEndsOnItsEventAndSaysWhich) {
    bool flag = false;
    int asked = 0;
    auto condition = [&] {
        ++asked;
        return flag;
    };
    LatePoster poster{&loop, &flag};
    HANDLE thread = CreateThread(nullptr, 0, &PostAfterAWhile, &poster, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(loop.WaitUntil(condition, 5000), WaitEnd::Condition);
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
    EXPECT_TRUE(flag);
    EXPECT_LT(asked, 6) << "the wait woke without an event";

    asked = 0;
    flag = false;
    DWORD start = GetTickCount();
    EXPECT_EQ(loop.WaitUntil(condition, 200), WaitEnd::Bound);
    EXPECT_GE(GetTickCount() - start, 190u);
    EXPECT_LT(asked, 6) << "the wait woke without an event";

    loop.StartTimer(20, false, [&] { loop.Terminate(); });
    EXPECT_EQ(loop.WaitUntil(condition, 5000), WaitEnd::Ending);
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

DWORD WINAPI SignalFromThread(void* event) {
    SetEvent(static_cast<HANDLE>(event));
    return 0;
}

// Signals the event from another thread and waits until that thread is over.
bool SignalFromAnotherThread(HANDLE event) {
    HANDLE thread = CreateThread(nullptr, 0, &SignalFromThread, event, 0, nullptr);
    if (!thread) return false;
    bool over = WaitForSingleObject(thread, 5000) == WAIT_OBJECT_0;
    CloseHandle(thread);
    return over;
}

TEST_F(Win32LoopTest, HandleSignalledByAnotherThreadWakesTheWaitAndRunsOnTheLoopThread) {
    // An auto-reset event is reset by the wait; a manual-reset one (a socket's
    // event) by its watch, as WSAEnumNetworkEvents does.
    for (bool manual_reset : {false, true}) {
        SCOPED_TRACE(manual_reset ? "manual reset" : "auto reset");
        Events events;
        HANDLE event = events.Make(manual_reset);
        ASSERT_NE(event, nullptr);
        int runs = 0;
        DWORD thread_id = 0;
        Connection watch = loop.WatchHandle(event, [&] {
            ++runs;
            thread_id = GetCurrentThreadId();
            if (manual_reset) ResetEvent(event);
        });
        ASSERT_TRUE(watch.Connected());

        // The thread signals while the loop waits with no timer due before
        // the guard: only the handle can end the run early.
        HANDLE thread = CreateThread(nullptr, 0, &SignalFromThread, event, 0, nullptr);
        ASSERT_NE(thread, nullptr);
        bool woke = RunUntilWithin([&] { return runs > 0; });
        WaitForSingleObject(thread, 5000);
        CloseHandle(thread);
        ASSERT_TRUE(woke);
        EXPECT_EQ(thread_id, GetCurrentThreadId());

        // Inside a pumped wait, once per signal.
        ASSERT_TRUE(SignalFromAnotherThread(event));
        loop.PumpedWait(100);
        EXPECT_EQ(runs, 2);
        EXPECT_FALSE(Signalled(event));
    }
}

TEST_F(Win32LoopTest, DroppedWatchNeverRunsAndLeavesItsHandleSignalled) {
    Events events;
    HANDLE a = events.Make(false), b = events.Make(false), c = events.Make(false);
    std::string ran;
    Connection watch_b;
    Connection watch_a = loop.WatchHandle(a, [&] {
        ran += "a";
        watch_b.Disconnect();  // b is signalled too, and not run yet
    });
    watch_b = loop.WatchHandle(b, [&] { ran += "b"; });
    {
        Connection watch_c = loop.WatchHandle(c, [&] { ran += "c"; });
    }  // dropped before its handle is signalled
    ASSERT_TRUE(watch_a.Connected());
    ASSERT_TRUE(SignalFromAnotherThread(c));
    ASSERT_TRUE(SignalFromAnotherThread(a));
    ASSERT_TRUE(SignalFromAnotherThread(b));
    ASSERT_TRUE(RunUntilWithin([&] { return !ran.empty(); }));
    loop.PumpedWait(50);
    EXPECT_EQ(ran, "a");
    EXPECT_FALSE(watch_b.Connected());
    EXPECT_TRUE(Signalled(b));
    EXPECT_TRUE(Signalled(c));
}

TEST_F(Win32LoopTest, WatchesStayWithinTheWaitLimit) {
    Events events;
    std::vector<Connection> watches;
    std::vector<int> runs(Win32Loop::kMaxWatchedHandles);
    for (std::size_t i = 0; i < Win32Loop::kMaxWatchedHandles; ++i) {
        HANDLE h = events.Make(false);
        ASSERT_NE(h, nullptr);
        watches.push_back(loop.WatchHandle(h, [&runs, i] { ++runs[i]; }));
        ASSERT_TRUE(watches.back().Connected()) << i;
    }
    HANDLE extra = events.Make(false);
    EXPECT_FALSE(loop.WatchHandle(extra, [] {}).Connected());
    // A second watch of a watched handle takes no more room; both run.
    HANDLE last = events.handles[Win32Loop::kMaxWatchedHandles - 1];
    int second = 0;
    Connection again = loop.WatchHandle(last, [&] { ++second; });
    ASSERT_TRUE(again.Connected());
    ASSERT_TRUE(SignalFromAnotherThread(last));
    ASSERT_TRUE(RunUntilWithin([&] { return second > 0; }));
    EXPECT_EQ(runs.back(), 1);
    EXPECT_EQ(second, 1);
    // Room comes back when a watch goes.
    watches.front().Disconnect();
    int extra_runs = 0;
    Connection now = loop.WatchHandle(extra, [&] { ++extra_runs; });
    ASSERT_TRUE(now.Connected());
    SetEvent(extra);
    ASSERT_TRUE(RunUntilWithin([&] { return extra_runs > 0; }));
}

TEST_F(Win32LoopTest, ClosedHandleEndsItsWatchAndTheLoopGoesOn) {
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    int runs = 0;
    Connection watch = loop.WatchHandle(event, [&] { ++runs; });
    CloseHandle(event);
    bool fired = false;
    loop.StartTimer(30, false, [&] { fired = true; });
    EXPECT_TRUE(RunUntilWithin([&] { return fired; }));
    EXPECT_FALSE(watch.Connected());
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace wiz::win32::test
