#pragma once
// Work on the loop that belongs to an object ends with it: a callback posted
// through the object's LoopToken does nothing once the token is gone (or
// revoked), and a ScopedTimer stops when it is destroyed. Members of the
// object they serve, so a `[this]` callback never runs after `this` is gone.
//
//   class Watcher {
//       void Later() { token_.Post(loop_, [this] { Check(); }); }
//       LoopToken token_;
//       ScopedTimer patience_;
//   };
#include <cstdint>
#include <functional>
#include <memory>

#include "base/event_loop.h"

namespace wiz {

// Tells whether the object that handed it out still exists: a routine that
// waits on the loop asks it after the wait, since a handler run meanwhile may
// have destroyed the routine's own object (the caller then touches nothing of
// it and returns).
class Liveness {
public:
    Liveness() = default;
    bool Gone() const { return alive_.expired(); }

private:
    friend class LoopToken;
    explicit Liveness(std::weak_ptr<const char> alive) : alive_(std::move(alive)) {}
    std::weak_ptr<const char> alive_;
};

class LoopToken {
public:
    LoopToken() = default;
    LoopToken(const LoopToken&) = delete;
    LoopToken& operator=(const LoopToken&) = delete;

    // Runs `fn` on `loop` soon unless the token is gone or revoked by then.
    // Loop thread only (another thread posts a Guard made on the loop thread).
    void Post(EventLoop& loop, std::function<void()> fn) const { loop.Post(Guard(std::move(fn))); }
    // `fn` made harmless: it does nothing once the token is gone or revoked.
    std::function<void()> Guard(std::function<void()> fn) const {
        return [alive = std::weak_ptr<const char>(alive_), fn = std::move(fn)] {
            if (!alive.expired()) fn();
        };
    }
    // What was posted or guarded so far no longer runs; later posts do.
    void Revoke() { alive_ = std::make_shared<const char>(); }
    // Gone once the token is (its owner with it), or revoked.
    Liveness Watch() const { return Liveness(alive_); }

private:
    std::shared_ptr<const char> alive_ = std::make_shared<const char>();
};

// A loop timer that stops when it goes (the loop outlives it). One-shot or
// periodic; starting it again replaces the previous run.
class ScopedTimer {
public:
    ScopedTimer() = default;
    ~ScopedTimer() { Stop(); }
    ScopedTimer(const ScopedTimer&) = delete;
    ScopedTimer& operator=(const ScopedTimer&) = delete;
    ScopedTimer(ScopedTimer&& other) noexcept = default;
    ScopedTimer& operator=(ScopedTimer&& other) noexcept {
        if (this != &other) {
            Stop();
            run_ = std::move(other.run_);
        }
        return *this;
    }

    // False when the loop could not make the timer.
    bool Start(EventLoop& loop, std::uint32_t interval_ms, bool periodic, std::function<void()> fn);
    void Stop();
    // Started and not yet fired (one-shot) or stopped.
    bool Active() const { return run_ && run_->id != 0; }

private:
    struct Run {
        EventLoop* loop = nullptr;
        TimerId id = 0;
    };
    std::unique_ptr<Run> run_;  // its address stays put while the timer is armed
};

}  // namespace wiz
