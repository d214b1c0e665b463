#pragma once
// Waiting on the loop for a call that completes through it: the loop keeps
// handling events (painting, timers, input) while the call runs off it.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/pc.h"
#include "platform/pending_call.h"

namespace wiz::platform {

// Starts a call with `start(completion) -> CallHandle` and waits for its
// completion. Nothing when the program is asked to end or `bound_ms` passes
// first: the call is then dropped and its completion never comes. A caller
// whose object may go during the wait asks its Liveness afterwards.
template <class Result, class Start>
std::optional<Result> AwaitCall(Start&& start, std::uint32_t bound_ms = kNoBound) {
    auto answer = std::make_shared<std::optional<Result>>();
    CallHandle call = std::forward<Start>(start)([answer](Result result) { *answer = std::move(result); });
    if (!call) return std::move(*answer);
    wiz::Loop().WaitUntil([&answer] { return answer->has_value(); }, bound_ms);
    call.reset();
    return std::move(*answer);
}

}  // namespace wiz::platform
