/*
 * Arms and stops one loop timer whose id lives in a heap record, so the callback still finds it
 * after the ScopedTimer is moved.
 */
#include "base/loop_scope.h"

namespace wiz {

bool ScopedTimer::Start(EventLoop& loop, std::uint32_t interval_ms, bool periodic, std::function<void()> fn) {
    Stop();
    if (!run_) run_ = std::make_unique<Run>();
    run_->loop = &loop;
    Run* run = run_.get();  // the timer is stopped before `run` is freed
    run->id = loop.StartTimer(interval_ms, periodic, [run, periodic, fn = std::move(fn)] {
        // Cleared before fn, which may start the timer again.
        if (!periodic) run->id = 0;
        fn();
    });
    return run->id != 0;
}

void ScopedTimer::Stop() {
    if (!run_ || run_->id == 0) return;
    run_->loop->StopTimer(run_->id);
    run_->id = 0;
}

}  // namespace wiz
