#pragma once
// The event loop of the simulated PC: a virtual clock that jumps from one due
// event to the next, so a 120-second time-out costs no wall time. Waits nest
// inside handlers and time never moves backwards. A run that can no longer
// progress (nothing scheduled while something is awaited) or that passes its
// virtual-time bound fails with SimStalled instead of hanging. A loop that has
// failed is over: it counts as terminated, runs nothing more and lets every
// later wait return at once, so the objects that go while the failure
// unwinds (and may wait in their destructors) never see it a second time.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "base/event_loop.h"

namespace wiz {

class SimStalled : public LoopFailure {
public:
    using LoopFailure::LoopFailure;
};

class SimLoop : public EventLoop {
public:
    // `bound_ms`: the run fails when virtual time passes it.
    explicit SimLoop(std::uint64_t bound_ms = 24ull * 3600 * 1000) : bound_ms_(bound_ms) {}

    std::uint32_t TickCount() override { return static_cast<std::uint32_t>(now_ms_ + tick_base_); }
    void ProcessMessages() override;
    void PumpedWait(std::uint32_t ms) override;
    // Virtual time passes; nothing runs (painting costs nothing here).
    void WaitPaintOnly(std::uint32_t ms) override;
    WaitEnd WaitUntil(const std::function<bool()>& done, std::uint32_t bound_ms) override;
    TimerId StartTimer(std::uint32_t interval_ms, bool periodic, std::function<void()> fn) override;
    void StopTimer(TimerId id) override;
    void Post(std::function<void()> fn) override;
    void Terminate() override { terminated_ = true; }
    bool Terminated() const override { return terminated_; }
    // Why the loop failed (the SimStalled text), or empty while it has not.
    const std::string& Failure() const { return failure_; }

    // Virtual milliseconds since the loop started.
    std::uint64_t Now() const { return now_ms_; }
    void SetBound(std::uint64_t bound_ms) { bound_ms_ = bound_ms; }
    // Tick count offset (to test wrap-around of the tick count).
    void SetTickBase(std::uint32_t base) { tick_base_ = base; }
    // Runs every event due up to now + ms, in order (the clock ends at now + ms).
    void AdvanceBy(std::uint64_t ms);
    // Number of pending timers and posted events.
    std::size_t PendingCount() const { return timers_.size() + posted_.size(); }
    // Called with a description when the guard fails (before the exception).
    std::function<void(const std::string&)> OnStall;

private:
    struct TimerEntry {
        std::uint64_t due;
        std::uint32_t interval;
        bool periodic;
        std::function<void()> fn;
    };
    // Runs the posted events, then every timer due now, once each.
    bool RunDue();
    // Moves the clock to the next due timer, not beyond `limit`. False when none.
    bool AdvanceToNext(std::uint64_t limit);
    [[noreturn]] void Stall(const std::string& why);
    void CheckBound();

    std::uint64_t now_ms_ = 0;
    std::uint64_t bound_ms_;
    std::uint32_t tick_base_ = 0;
    bool terminated_ = false;
    std::string failure_;
    TimerId next_id_ = 1;
    std::map<TimerId, TimerEntry> timers_;
    std::deque<std::function<void()>> posted_;
};

}  // namespace wiz
