#include "win32/win_loop.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace wiz::win32 {

namespace {

constexpr UINT kWakeMessage = WM_APP + 1;
constexpr wchar_t kClassName[] = L"WizLoopWindow";
// A window that never validates its painting must not hold a paint-only
// wait in one round forever.
constexpr int kMaxPaintsPerRound = 100;

bool RegisterLoopClass(WNDPROC proc) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool IsSignalled(HANDLE h) {
    DWORD r = WaitForSingleObject(h, 0);
    return r == WAIT_OBJECT_0 || r == WAIT_ABANDONED;
}

bool Contains(const std::vector<HANDLE>& handles, HANDLE h) {
    return std::find(handles.begin(), handles.end(), h) != handles.end();
}

}  // namespace

struct Win32Loop::HandleWatch : Link {
    HANDLE handle = nullptr;
    std::shared_ptr<const std::function<void()>> fn;  // kept by a run under way
    void Unlink() override { fn.reset(); }
    bool Linked() const override { return fn != nullptr; }
};

Win32Loop::Win32Loop() {
    InitializeCriticalSection(&lock_);
    if (RegisterLoopClass(&Win32Loop::WindowProc))
        window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                                  nullptr);
    if (!window_) {
        DWORD e = GetLastError();
        DeleteCriticalSection(&lock_);
        throw std::runtime_error("Cannot create the event loop window (error " + std::to_string(e) + ")");
    }
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Loop::~Win32Loop() {
    for (auto& [id, t] : timers_) KillTimer(window_, static_cast<UINT_PTR>(id));
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    DeleteCriticalSection(&lock_);
}

std::uint32_t Win32Loop::TickCount() { return GetTickCount(); }

LRESULT CALLBACK Win32Loop::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<Win32Loop*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self || (msg != WM_TIMER && msg != kWakeMessage)) return DefWindowProcW(hwnd, msg, wp, lp);
    try {
        if (msg == WM_TIMER) self->RunTimer(static_cast<TimerId>(wp));
        else self->RunPosted();
    } catch (...) {
        self->DeferException(std::current_exception());
        if (msg == kWakeMessage) self->Wake();  // the rest of the queue runs later
    }
    return 0;
}

void Win32Loop::DeferException(std::exception_ptr e) {
    if (!deferred_) deferred_ = e;
}

void Win32Loop::RethrowDeferred() {
    if (!deferred_) return;
    std::exception_ptr e = deferred_;
    deferred_ = nullptr;
    std::rethrow_exception(e);
}

bool Win32Loop::Dispatch(MSG& msg) {
    if (msg.message == WM_QUIT) {
        terminated_ = true;
        return false;
    }
    if (!(PreTranslate && PreTranslate(msg))) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    RethrowDeferred();
    return true;
}

void Win32Loop::ProcessMessages() {
    gap_meter_.Returned(GetTickCount());
    RethrowDeferred();
    RunWatches(nullptr);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!Dispatch(msg)) break;
        gap_meter_.Returned(GetTickCount());
    }
}

void Win32Loop::PumpedWait(std::uint32_t ms) {
    if (ms == 0) return;
    WaitUntil([] { return false; }, ms);
}

void Win32Loop::WaitPaintOnly(std::uint32_t ms) {
    if (ms == 0) return;
    DWORD start = GetTickCount();
    MSG msg;
    for (;;) {
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= ms) break;
        // Messages sent by other threads are handled inside these calls.
        MsgWaitForMultipleObjectsEx(0, nullptr, ms - elapsed, QS_PAINT | QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
        for (int i = 0; i < kMaxPaintsPerRound && PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE); ++i) {
            DispatchMessageW(&msg);
            RethrowDeferred();
        }
    }
}

WaitEnd Win32Loop::WaitUntil(const std::function<bool()>& done, std::uint32_t bound_ms) {
    RethrowDeferred();
    const DWORD start = GetTickCount();
    MSG msg;
    for (;;) {
        if (terminated_) return WaitEnd::Ending;
        if (done()) return WaitEnd::Condition;
        DWORD rest = INFINITE;
        if (bound_ms != kNoBound) {
            DWORD elapsed = GetTickCount() - start;
            if (elapsed >= bound_ms) return WaitEnd::Bound;
            rest = bound_ms - elapsed;
        }
        gap_meter_.Returned(GetTickCount());
        // One event at a time, so the condition is asked again after each.
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!Dispatch(msg)) return WaitEnd::Ending;
            RunWatches(nullptr);  // a busy queue does not keep the handles waiting
            continue;
        }
        // Sleeps until a message, a watched handle or the bound: no polling.
        Wait(rest, QS_ALLINPUT);
    }
}

Connection Win32Loop::WatchHandle(HANDLE handle, std::function<void()> fn) {
    if (!handle || handle == INVALID_HANDLE_VALUE || !fn) return Connection();
    std::vector<HANDLE> handles = WatchedHandles();
    if (!Contains(handles, handle) && handles.size() >= kMaxWatchedHandles) return Connection();
    auto watch = std::make_shared<HandleWatch>();
    watch->handle = handle;
    watch->fn = std::make_shared<const std::function<void()>>(std::move(fn));
    watches_.push_back(watch);
    return Connection(std::weak_ptr<Link>(watch));
}

std::vector<HANDLE> Win32Loop::WatchedHandles() {
    std::erase_if(watches_, [](const std::shared_ptr<HandleWatch>& w) { return !w->fn; });
    std::vector<HANDLE> handles;
    for (const auto& w : watches_)
        if (!Contains(handles, w->handle)) handles.push_back(w->handle);
    return handles;
}

void Win32Loop::Wait(DWORD ms, DWORD mask) {
    std::vector<HANDLE> handles = WatchedHandles();
    auto n = static_cast<DWORD>(handles.size());
    gap_meter_.Returned(GetTickCount());
    DWORD r = MsgWaitForMultipleObjectsEx(n, n ? handles.data() : nullptr, ms, mask, MWMO_INPUTAVAILABLE);
    gap_meter_.Resumed(GetTickCount());
    if (r == WAIT_FAILED) {
        // A watched handle was closed: its watches end, and this time only messages are awaited.
        DropInvalidHandles();
        MsgWaitForMultipleObjectsEx(0, nullptr, ms, mask, MWMO_INPUTAVAILABLE);
        gap_meter_.Resumed(GetTickCount());
        return;
    }
    if (r < WAIT_OBJECT_0 + n) RunWatches(handles[r - WAIT_OBJECT_0]);
    else if (r >= WAIT_ABANDONED_0 && r < WAIT_ABANDONED_0 + n) RunWatches(handles[r - WAIT_ABANDONED_0]);
}

void Win32Loop::RunWatches(HANDLE signalled) {
    if (watches_.empty()) return;
    // The watches may change while they run: the run goes over those of now,
    // skipping any that ends meanwhile.
    std::vector<std::shared_ptr<HandleWatch>> watches = watches_;
    std::vector<HANDLE> checked;
    for (const auto& first : watches) {
        HANDLE h = first->handle;
        if (Contains(checked, h)) continue;
        checked.push_back(h);
        bool live = false;
        for (const auto& w : watches) live = live || (w->handle == h && w->fn);
        // Polled one handle at a time, so an exception of a watch leaves the
        // later handles signalled for the next turn.
        if (!live || (h != signalled && !IsSignalled(h))) continue;
        for (const auto& w : watches) {
            if (w->handle != h) continue;
            std::shared_ptr<const std::function<void()>> fn = w->fn;
            if (fn) (*fn)();
        }
    }
}

void Win32Loop::DropInvalidHandles() {
    for (const auto& w : watches_) {
        DWORD flags = 0;
        if (!GetHandleInformation(w->handle, &flags)) w->Unlink();
    }
}

TimerId Win32Loop::StartTimer(std::uint32_t interval_ms, bool periodic, std::function<void()> fn) {
    TimerId id = next_timer_++;
    if (!SetTimer(window_, static_cast<UINT_PTR>(id), std::max<UINT>(interval_ms, USER_TIMER_MINIMUM), nullptr))
        return 0;
    timers_[id] = TimerEntry{periodic, std::move(fn)};
    return id;
}

void Win32Loop::StopTimer(TimerId id) {
    if (timers_.erase(id)) KillTimer(window_, static_cast<UINT_PTR>(id));
}

void Win32Loop::RunTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) {
        KillTimer(window_, static_cast<UINT_PTR>(id));  // a tick queued before the timer was stopped
        return;
    }
    // The handler may stop or restart its own timer: it runs from a copy.
    std::function<void()> fn;
    if (it->second.periodic) {
        fn = it->second.fn;
    } else {
        fn = std::move(it->second.fn);
        timers_.erase(it);
        KillTimer(window_, static_cast<UINT_PTR>(id));
    }
    fn();
}

void Win32Loop::Post(std::function<void()> fn) {
    EnterCriticalSection(&lock_);
    posted_.push_back(std::move(fn));
    LeaveCriticalSection(&lock_);
    Wake();
}

void Win32Loop::Wake() {
    EnterCriticalSection(&lock_);
    bool post = !wake_pending_ && !posted_.empty();
    if (post) wake_pending_ = true;
    LeaveCriticalSection(&lock_);
    if (post && !PostMessageW(window_, kWakeMessage, 0, 0)) {
        // The queue is full: the next Post tries again.
        EnterCriticalSection(&lock_);
        wake_pending_ = false;
        LeaveCriticalSection(&lock_);
    }
}

void Win32Loop::RunPosted() {
    EnterCriticalSection(&lock_);
    wake_pending_ = false;
    LeaveCriticalSection(&lock_);
    for (;;) {
        EnterCriticalSection(&lock_);
        if (posted_.empty()) {
            LeaveCriticalSection(&lock_);
            return;
        }
        std::function<void()> fn = std::move(posted_.front());
        posted_.pop_front();
        LeaveCriticalSection(&lock_);
        fn();
    }
}

void Win32Loop::Terminate() {
    terminated_ = true;
    PostQuitMessage(0);
}

}  // namespace wiz::win32
