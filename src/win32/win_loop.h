#pragma once
// The event loop on the thread's Windows message queue. Timers and posted
// events go through a hidden message-only window; waits keep dispatching
// window messages so the user interface stays alive inside them, and wake
// for the handles the loop watches (events of ICMP echoes, of sockets).
//
// An exception thrown by a timer or posted event cannot cross the system's
// dispatch: the window procedure keeps it and the loop rethrows it to its own
// caller once DispatchMessage has returned (as on the simulated loop).
#include "win32/platform/windows_api.h"

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/connection.h"
#include "base/event_loop.h"

namespace wiz::win32 {

class Win32Loop : public EventLoop {
public:
    // Creates the hidden window on the calling thread, which becomes the
    // loop's thread. Throws std::runtime_error when the window cannot be made.
    Win32Loop();
    ~Win32Loop() override;
    Win32Loop(const Win32Loop&) = delete;
    Win32Loop& operator=(const Win32Loop&) = delete;

    std::uint32_t TickCount() override;
    void ProcessMessages() override;
    void PumpedWait(std::uint32_t ms) override;
    void WaitPaintOnly(std::uint32_t ms) override;
    WaitEnd WaitUntil(const std::function<bool()>& done, std::uint32_t bound_ms) override;
    TimerId StartTimer(std::uint32_t interval_ms, bool periodic, std::function<void()> fn) override;
    void StopTimer(TimerId id) override;
    void Post(std::function<void()> fn) override;
    void Terminate() override;
    bool Terminated() const override { return terminated_; }

    // The wait functions take one handle fewer than MAXIMUM_WAIT_OBJECTS
    // besides the message queue.
    static constexpr std::size_t kMaxWatchedHandles = MAXIMUM_WAIT_OBJECTS - 1;
    // Runs `fn` on the loop each time `handle` is signalled, until the
    // connection goes. PumpedWait, RunUntil and ProcessMessages see the
    // handle (a paint-only wait does not). Suits an auto-reset event, which
    // the wait resets, or one that `fn` resets (WSAEnumNetworkEvents resets a
    // socket's event; a manual-reset event left signalled keeps calling).
    // Every watch of a handle runs when it is signalled. Drop the watch
    // before closing the handle; a handle found closed ends its watches.
    // Beyond kMaxWatchedHandles different handles nothing is watched: the
    // connection comes back empty.
    Connection WatchHandle(HANDLE handle, std::function<void()> fn);

    // Sees every message before it is translated and dispatched; returns true
    // when it has handled it (dialog keyboard navigation, accelerators).
    std::function<bool(MSG&)> PreTranslate;
    // For other window procedures: keeps an exception of a handler until the
    // loop's dispatch returns, where it is rethrown.
    void DeferException(std::exception_ptr e);

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    // False when the message is WM_QUIT (the loop is then terminated).
    bool Dispatch(MSG& msg);
    void RethrowDeferred();
    void RunTimer(TimerId id);
    void RunPosted();
    void Wake();

    struct HandleWatch;
    // The different handles watched now (at most kMaxWatchedHandles).
    std::vector<HANDLE> WatchedHandles();
    // Waits for a message of `mask`, a watched handle or `ms`; runs the
    // watches of a handle that ended the wait.
    void Wait(DWORD ms, DWORD mask);
    // Runs the watches of `signalled` (already reset by the wait), then those
    // of every other handle signalled now.
    void RunWatches(HANDLE signalled);
    // Ends the watches of handles that are no longer valid.
    void DropInvalidHandles();

    struct TimerEntry {
        bool periodic;
        std::function<void()> fn;
    };

    HWND window_ = nullptr;
    CRITICAL_SECTION lock_;
    std::deque<std::function<void()>> posted_;  // guarded by lock_
    bool wake_pending_ = false;                 // guarded by lock_
    std::map<TimerId, TimerEntry> timers_;
    TimerId next_timer_ = 1;
    bool terminated_ = false;
    std::exception_ptr deferred_;
    std::vector<std::shared_ptr<HandleWatch>> watches_;
};

}  // namespace wiz::win32
