#pragma once
// The hand-off from other threads to the loop. A Windows facility that
// reports on threads of its own (WinHTTP's callbacks, a worker thread doing a
// slow system call, COM events, WLAN notifications) posts through a gate;
// its owner closes the gate when it goes, and what is posted after that is
// dropped instead of reaching a loop that no longer expects it.
//
// The gate is shared (std::shared_ptr) between the owner and every report on
// its way: the last holder frees it, on whichever thread.
#include "win32/platform/windows_api.h"

#include <functional>

#include "base/event_loop.h"

namespace wiz::win32 {

class LoopGate {
public:
    // `loop`: a loop whose Post is safe from other threads (Win32Loop).
    explicit LoopGate(EventLoop& loop) : loop_(&loop) { InitializeCriticalSection(&lock_); }
    ~LoopGate() { DeleteCriticalSection(&lock_); }
    LoopGate(const LoopGate&) = delete;
    LoopGate& operator=(const LoopGate&) = delete;

    // Any thread: runs `fn` on the loop soon, unless the gate is closed.
    void Post(std::function<void()> fn) {
        EnterCriticalSection(&lock_);
        if (loop_) loop_->Post(std::move(fn));
        LeaveCriticalSection(&lock_);
    }
    // The owner goes: later posts are dropped. A post under way finishes first.
    void Close() {
        EnterCriticalSection(&lock_);
        loop_ = nullptr;
        LeaveCriticalSection(&lock_);
    }

private:
    CRITICAL_SECTION lock_;
    EventLoop* loop_;
};

}  // namespace wiz::win32
