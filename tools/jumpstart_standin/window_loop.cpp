/*
 * Runs timers and posted functions from window messages, so they execute on the thread that made
 * the window, whenever it dispatches messages. Maps and queues hold the functions, while messages
 * only say that something is due. The waiting calls throw instead of pumping.
 */
#include "window_loop.h"

#include <stdexcept>
#include <utility>

namespace wiz::jumpstart_standin {

namespace {

constexpr wchar_t kClassName[] = L"WizJumpStartStandInWindow";
constexpr UINT kPostedMessage = WM_APP + 1;

}  // namespace

WindowLoop::WindowLoop(HINSTANCE module) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = module;
    wc.lpszClassName = kClassName;
    // A class left by an earlier loop in this process will do. On any other failure window_ stays
    // null and Ready() says so.
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return;
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, module, nullptr);
    // Messages sent during creation come before this pointer is set, and WindowProc gives them to
    // DefWindowProcW.
    if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

WindowLoop::~WindowLoop() {
    if (!window_) return;
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    for (const auto& [id, entry] : timers_) KillTimer(window_, static_cast<UINT_PTR>(id));
    DestroyWindow(window_);
}

TimerId WindowLoop::StartTimer(std::uint32_t interval_ms, bool periodic, std::function<void()> fn) {
    if (!window_) return 0;
    // Ids start at 1, leaving 0 free to mean that no timer was started.
    TimerId id = next_timer_++;
    if (!SetTimer(window_, static_cast<UINT_PTR>(id), interval_ms, nullptr)) return 0;
    timers_[id] = TimerEntry{periodic, std::move(fn)};
    return id;
}

void WindowLoop::StopTimer(TimerId id) {
    // A WM_TIMER already queued may still arrive after KillTimer; RunTimer then finds no entry and
    // ignores it.
    if (timers_.erase(id) && window_) KillTimer(window_, static_cast<UINT_PTR>(id));
}

void WindowLoop::Post(std::function<void()> fn) {
    posted_.push_back(std::move(fn));
    if (window_) PostMessageW(window_, kPostedMessage, 0, 0);
}

void WindowLoop::ProcessMessages() { throw std::logic_error("the stand-in server never waits"); }
void WindowLoop::PumpedWait(std::uint32_t) { throw std::logic_error("the stand-in server never waits"); }
void WindowLoop::WaitPaintOnly(std::uint32_t) { throw std::logic_error("the stand-in server never waits"); }
WaitEnd WindowLoop::WaitUntil(const std::function<bool()>&, std::uint32_t) {
    throw std::logic_error("the stand-in server never waits");
}

void WindowLoop::RunTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // Copied, because the function may stop its own timer and so destroy the stored one while it
    // runs.
    std::function<void()> fn = it->second.fn;
    if (!it->second.periodic) {
        KillTimer(window_, static_cast<UINT_PTR>(id));
        timers_.erase(it);
    }
    fn();
}

void WindowLoop::RunPosted() {
    std::deque<std::function<void()>> now;
    // Work posted by these functions lands in the emptied queue and waits for its own message.
    // After two posts, the first message runs both and the second finds nothing.
    now.swap(posted_);
    for (auto& fn : now) fn();
}

LRESULT CALLBACK WindowLoop::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<WindowLoop*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && (msg == WM_TIMER || msg == kPostedMessage)) {
        // Nothing may leave through the system's dispatch.
        try {
            if (msg == WM_TIMER) self->RunTimer(static_cast<TimerId>(wp));
            else self->RunPosted();
        } catch (...) {
        }
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace wiz::jumpstart_standin
