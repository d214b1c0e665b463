#pragma once
// A slow system call run on a worker thread of its own, its result handed to
// the loop through a LoopGate (the MinGW of this project has no std::thread:
// the thread is the system's). The returned handle is the call for its owner:
// the completion runs on the loop, never inside RunOffLoop, and destroying
// the handle first drops it (the worker still finishes its system call, and
// its result goes nowhere).
//
// What crosses threads: the work (a function owning copies of its inputs),
// run and destroyed on the worker, and its result, moved to the loop. The
// completion itself and what it captures stay on the loop thread: the worker
// sees them only through a weak reference it never locks.
#include <functional>
#include <memory>
#include <utility>

#include "platform/pending_call.h"
#include "win32/loop_gate.h"

namespace wiz::win32 {

namespace detail {

// Starts `job` on a new thread; false when no thread could be made (the job
// is then destroyed unrun, on the calling thread). A job that throws ends
// quietly: its completion never comes.
bool StartWorker(std::function<void()> job);

template <class Result>
struct Completion {
    std::function<void(Result)> done;
};

template <class Result>
class CompletionHandle : public platform::PendingCall {
public:
    explicit CompletionHandle(std::shared_ptr<Completion<Result>> completion) : completion_(std::move(completion)) {}

private:
    std::shared_ptr<Completion<Result>> completion_;
};

// On the loop: runs the completion unless its handle is gone, once.
template <class Result>
void Deliver(const std::weak_ptr<Completion<Result>>& target, Result result) {
    std::shared_ptr<Completion<Result>> completion = target.lock();
    if (!completion || !completion->done) return;
    std::function<void(Result)> done = std::move(completion->done);
    completion->done = nullptr;
    done(std::move(result));
}

}  // namespace detail

// Runs `work` on a worker thread and `done` with its result on the loop.
// When no worker can be started, or the work throws, `done` gets `failure`
// through the loop.
template <class Result>
platform::CallHandle RunOffLoop(const std::shared_ptr<LoopGate>& gate, std::function<Result()> work,
                                std::function<void(Result)> done, Result failure) {
    auto completion = std::make_shared<detail::Completion<Result>>();
    completion->done = std::move(done);
    std::weak_ptr<detail::Completion<Result>> target = completion;
    auto job = [gate, target, work = std::move(work), failure]() mutable {
        Result result = failure;
        try {
            result = work();
        } catch (...) {
            result = failure;
        }
        gate->Post([target, result = std::move(result)]() mutable { detail::Deliver(target, std::move(result)); });
    };
    if (!detail::StartWorker(std::move(job)))
        gate->Post([target, failure] { detail::Deliver(target, failure); });
    return std::make_unique<detail::CompletionHandle<Result>>(std::move(completion));
}

// A call decided at once (a missing entry point, a malformed argument): its
// answer still comes through the loop, with the same handle rules.
template <class Result>
platform::CallHandle CompleteOnLoop(const std::shared_ptr<LoopGate>& gate, std::function<void(Result)> done,
                                    Result result) {
    auto completion = std::make_shared<detail::Completion<Result>>();
    completion->done = std::move(done);
    std::weak_ptr<detail::Completion<Result>> target = completion;
    gate->Post([target, result = std::move(result)]() mutable { detail::Deliver(target, std::move(result)); });
    return std::make_unique<detail::CompletionHandle<Result>>(std::move(completion));
}

}  // namespace wiz::win32
