#pragma once
// The event loop on the thread's Windows message queue. Timers and posted
// events go through a hidden message-only window; waits keep dispatching
// window messages so the user interface stays alive inside them.
//
// An exception thrown by a timer or posted event cannot cross the system's
// dispatch: the window procedure keeps it and the loop rethrows it to its own
// caller once DispatchMessage has returned (as on the simulated loop).
#include "win32/platform/windows_api.h"

#include <deque>
#include <exception>
#include <functional>
#include <map>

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
    void RunUntil(const std::function<bool()>& done) override;
    TimerId StartTimer(std::uint32_t interval_ms, bool periodic, std::function<void()> fn) override;
    void StopTimer(TimerId id) override;
    void Post(std::function<void()> fn) override;
    void Terminate() override;
    bool Terminated() const override { return terminated_; }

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

    struct TimerEntry {
        bool periodic;
        std::function<void()> fn;
    };

    HWND window_ = nullptr;
    CRITICAL_SECTION lock_;
    std::deque<std::function<void()>> posted_;  // guarded by lock_
    bool wake_pending_ = false;                  // guarded by lock_
    std::map<TimerId, TimerEntry> timers_;
    TimerId next_timer_ = 1;
    bool terminated_ = false;
    std::exception_ptr deferred_;
};

}  // namespace wiz::win32
