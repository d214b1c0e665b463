#pragma once
// The one event loop the program runs on. Timers, completions of outside
// calls and user input are all events of this loop; long steps wait by
// pumping it, so handlers may run inside a wait.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace wiz {

using TimerId = std::uint64_t;

// The loop itself cannot go on (the simulated loop's stall and time bound,
// among others). Not an error of a handler: the program does not report it
// and go on, it lets it through to its caller.
class LoopFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The longest time the loop went without looking for events: from one
// return to the message pump to the next, time spent waiting in the pump
// excluded. A handler that blocks (or a wait that handles only painting)
// shows here.
class PumpGapMeter {
public:
    // The loop looks for events now.
    void Returned(std::uint32_t now) {
        if (started_) {
            std::uint32_t gap = now - last_;
            if (gap > longest_) {
                longest_ = gap;
                longest_end_ = now;
            }
            if (gap > section_longest_) section_longest_ = gap;
        }
        started_ = true;
        last_ = now;
    }
    // The loop comes back from waiting in the pump now: the wait is no gap.
    void Resumed(std::uint32_t now) {
        started_ = true;
        last_ = now;
    }
    std::uint32_t LongestMs() const { return longest_; }
    // The tick at which the longest gap ended.
    std::uint32_t LongestEndTick() const { return longest_end_; }
    // A section of the run (a road the user took) measured on its own from
    // now: its longest gap starts again from nothing.
    void StartSection() { section_longest_ = 0; }
    std::uint32_t SectionLongestMs() const { return section_longest_; }
    void Reset() { *this = PumpGapMeter(); }

private:
    bool started_ = false;
    std::uint32_t last_ = 0;
    std::uint32_t longest_ = 0;
    std::uint32_t longest_end_ = 0;
    std::uint32_t section_longest_ = 0;
};

// How a wait on the loop ended.
enum class WaitEnd {
    Condition,  // what it waited for holds
    Bound,      // its time passed first
    Ending,     // the program is asked to end (Terminate)
};

// A bound that never passes.
inline constexpr std::uint32_t kNoBound = 0xFFFFFFFFu;

class EventLoop {
public:
    virtual ~EventLoop() = default;

    // The longest gap between two returns to the message pump so far
    // (virtual time on the simulated loop, wall time on the real one).
    std::uint32_t LongestPumpGapMs() const { return gap_meter_.LongestMs(); }
    // The tick (`TickCount`) at which that gap ended: what ran just before it held the loop.
    std::uint32_t LongestPumpGapEndTick() const { return gap_meter_.LongestEndTick(); }
    // The same figure from the start of a section (a road the user took) on.
    void StartPumpGapSection() { gap_meter_.StartSection(); }
    std::uint32_t LongestPumpGapInSectionMs() const { return gap_meter_.SectionLongestMs(); }

    // Milliseconds since some start, wrapping like the system tick count.
    virtual std::uint32_t TickCount() = 0;
    // Handles every pending event once (Application.ProcessMessages).
    virtual void ProcessMessages() = 0;
    // Waits `ms` milliseconds while handling events; 0 returns at once.
    virtual void PumpedWait(std::uint32_t ms) = 0;
    // Waits `ms` milliseconds handling only painting (no timers, no input).
    virtual void WaitPaintOnly(std::uint32_t ms) = 0;
    // The one way to wait for something: handles events until `done` holds,
    // `bound_ms` have passed (kNoBound: never) or the program is asked to
    // end, and says which. `done` is asked before each event and after it,
    // so the wait ends on the event that makes it true, without polling.
    virtual WaitEnd WaitUntil(const std::function<bool()>& done, std::uint32_t bound_ms) = 0;
    // Runs events until `done` holds or the program is asked to terminate.
    void RunUntil(const std::function<bool()>& done) { WaitUntil(done, kNoBound); }
    // Runs until Terminate.
    void Run() {
        RunUntil([] { return false; });
    }

    // One-shot or periodic timer; the callback runs on the loop.
    virtual TimerId StartTimer(std::uint32_t interval_ms, bool periodic, std::function<void()> fn) = 0;
    virtual void StopTimer(TimerId id) = 0;
    // Runs `fn` on the loop soon. Safe to call from another thread on the real loop.
    virtual void Post(std::function<void()> fn) = 0;

    // Asks the program to end (Application.Terminate): the outer loop and
    // every modal loop return.
    virtual void Terminate() = 0;
    virtual bool Terminated() const = 0;

protected:
    PumpGapMeter gap_meter_;
};

// A periodic or one-shot timer owned by a component (the VCL-style TTimer):
// Interval and Enabled as properties, OnTimer as the handler.
class Timer {
public:
    explicit Timer(EventLoop& loop, std::uint32_t interval = 1000) : loop_(loop), interval_(interval) {}
    ~Timer() { Stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> OnTimer;

    bool Enabled() const { return id_ != 0; }
    void SetEnabled(bool on) {
        if (on == Enabled()) return;
        if (on) Start();
        else Stop();
    }
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t ms) {
        interval_ = ms;
        if (Enabled()) {
            Stop();
            Start();
        }
    }

private:
    void Start() {
        if (interval_ == 0) return;
        id_ = loop_.StartTimer(interval_, true, [this] {
            if (OnTimer) OnTimer();
        });
    }
    void Stop() {
        if (id_ != 0) loop_.StopTimer(id_);
        id_ = 0;
    }
    EventLoop& loop_;
    std::uint32_t interval_;
    TimerId id_ = 0;
};

}  // namespace wiz
