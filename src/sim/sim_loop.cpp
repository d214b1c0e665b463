/*
 * Runs posted events and timers in virtual time, which moves only when something waits. RunDue
 * handles what is due now, AdvanceToNext jumps to the next timer, and PumpedWait, AdvanceBy and
 * WaitUntil alternate the two. When time passes its bound or an endless wait has nothing to wait
 * for, Stall records the failure and throws.
 */
#include "sim/sim_loop.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace wiz {

TimerId SimLoop::StartTimer(std::uint32_t interval_ms, bool periodic, std::function<void()> fn) {
    TimerId id = next_id_++;
    timers_[id] = TimerEntry{now_ms_ + interval_ms, interval_ms, periodic, std::move(fn)};
    return id;
}

void SimLoop::StopTimer(TimerId id) { timers_.erase(id); }

void SimLoop::Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

bool SimLoop::RunDue() {
    gap_meter_.Returned(TickCount());
    bool ran = false;
    // Posted events first, in order, including those posted meanwhile.
    while (!posted_.empty()) {
        // Taken off the queue before it runs, as it may post more or pump the loop itself.
        auto fn = std::move(posted_.front());
        posted_.pop_front();
        fn();
        ran = true;
    }
    // Then each timer due now, in due order (ties by creation), once per pass.
    std::vector<std::pair<std::uint64_t, TimerId>> due;
    // Collected first, because handlers may start and stop timers. One started meanwhile, even
    // with interval 0, is not part of this pass.
    for (auto& [id, t] : timers_)
        if (t.due <= now_ms_) due.emplace_back(t.due, id);
    std::sort(due.begin(), due.end());
    for (auto& [when, id] : due) {
        auto it = timers_.find(id);
        if (it == timers_.end() || it->second.due > now_ms_) continue;  // stopped or re-armed meanwhile
        std::function<void()> fn = it->second.fn;
        if (it->second.periodic) {
            // Counted from now, not from the missed time: interval 100, due at 300 but run at 350,
            // gives 450. An interval of 0 becomes 1, or the timer would stay due and time could
            // not move on.
            it->second.due = now_ms_ + (it->second.interval ? it->second.interval : 1);
        } else {
            timers_.erase(it);
        }
        fn();
        ran = true;
        while (!posted_.empty()) {
            auto p = std::move(posted_.front());
            posted_.pop_front();
            p();
        }
    }
    return ran;
}

void SimLoop::ProcessMessages() {
    if (failure_.empty()) RunDue();
}

bool SimLoop::AdvanceToNext(std::uint64_t limit) {
    // Back in the pump, with nothing due: what follows is waiting.
    gap_meter_.Returned(TickCount());
    std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
    for (auto& [id, t] : timers_) next = std::min(next, t.due);
    if (next == std::numeric_limits<std::uint64_t>::max()) return false;
    // The clock stays put; the caller moves it to its own end.
    if (next > limit) return false;
    if (next > now_ms_) now_ms_ = next;
    CheckBound();
    gap_meter_.Resumed(TickCount());
    return true;
}

void SimLoop::CheckBound() {
    if (failure_.empty() && now_ms_ > bound_ms_)
        Stall("virtual time passed its bound of " + std::to_string(bound_ms_ / 1000) + " s");
}

void SimLoop::Stall(const std::string& why) {
    std::string text = "simulation cannot progress: " + why + " (at " + std::to_string(now_ms_) + " ms)";
    // Set before the throw: a recorded failure stops ProcessMessages, WaitPaintOnly and AdvanceBy
    // from doing more, and keeps CheckBound from stalling again.
    failure_ = text;
    terminated_ = true;
    if (OnStall) OnStall(text);
    throw SimStalled(text);
}

void SimLoop::PumpedWait(std::uint32_t ms) {
    if (ms == 0) return;
    std::uint64_t end = now_ms_ + ms;
    while (!terminated_) {
        RunDue();
        // Tested after RunDue, so a timer due exactly at the end still runs.
        if (now_ms_ >= end) break;
        if (!AdvanceToNext(end)) {
            now_ms_ = end;
            CheckBound();
            gap_meter_.Resumed(TickCount());
        }
    }
}

void SimLoop::WaitPaintOnly(std::uint32_t ms) {
    if (!failure_.empty()) return;
    // Timers that fall due meanwhile wait for the next RunDue.
    now_ms_ += ms;
    CheckBound();
}

void SimLoop::AdvanceBy(std::uint64_t ms) {
    std::uint64_t end = now_ms_ + ms;
    while (failure_.empty()) {
        RunDue();
        if (now_ms_ >= end) break;
        if (!AdvanceToNext(end)) {
            now_ms_ = end;
            gap_meter_.Resumed(TickCount());
        }
    }
}

WaitEnd SimLoop::WaitUntil(const std::function<bool()>& done, std::uint32_t bound_ms) {
    const bool bounded = bound_ms != kNoBound;
    const std::uint64_t end = bounded ? now_ms_ + bound_ms : std::numeric_limits<std::uint64_t>::max();
    for (;;) {
        if (terminated_) return WaitEnd::Ending;
        if (done()) return WaitEnd::Condition;
        // Whatever ran may have met the condition, so it is asked again before time moves.
        if (RunDue()) continue;
        if (terminated_) return WaitEnd::Ending;
        if (done()) return WaitEnd::Condition;
        if (now_ms_ >= end) return WaitEnd::Bound;
        if (AdvanceToNext(end)) continue;
        // Without a bound, AdvanceToNext fails only when there is no timer at all, so nothing
        // could end the wait.
        if (!bounded) Stall("nothing is scheduled while the program waits for an event");
        // Nothing due before the bound: the wait runs out.
        now_ms_ = end;
        CheckBound();
        gap_meter_.Resumed(TickCount());
    }
}

}  // namespace wiz
