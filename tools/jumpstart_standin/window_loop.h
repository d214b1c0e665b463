#pragma once
// The stand-in server's own loop: timers and posted work on a hidden
// message-only window of the thread that made it, run by whatever message
// pump that thread runs (the client's). The server never waits on it.
#include "win32/platform/windows_api.h"

#include <deque>
#include <functional>
#include <map>

#include "base/event_loop.h"

namespace wiz::jumpstart_standin {

class WindowLoop : public EventLoop {
public:
    // `module`: the server's own module, whose window class this is.
    explicit WindowLoop(HINSTANCE module);
    ~WindowLoop() override;
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // False when the window could not be made (nothing would ever run).
    bool Ready() const { return window_ != nullptr; }

    std::uint32_t TickCount() override { return GetTickCount(); }
    TimerId StartTimer(std::uint32_t interval_ms, bool periodic, std::function<void()> fn) override;
    void StopTimer(TimerId id) override;
    void Post(std::function<void()> fn) override;
    // The server does not wait: these are mistakes of its code (std::logic_error).
    void ProcessMessages() override;
    void PumpedWait(std::uint32_t ms) override;
    void WaitPaintOnly(std::uint32_t ms) override;
    WaitEnd WaitUntil(const std::function<bool()>& done, std::uint32_t bound_ms) override;
    // The client's program ends, not the server.
    void Terminate() override {}
    bool Terminated() const override { return false; }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void RunTimer(TimerId id);
    void RunPosted();

    struct TimerEntry {
        bool periodic;
        std::function<void()> fn;
    };
    HWND window_ = nullptr;
    std::map<TimerId, TimerEntry> timers_;
    TimerId next_timer_ = 1;
    std::deque<std::function<void()>> posted_;
};

}  // namespace wiz::jumpstart_standin
