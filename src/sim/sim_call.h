#pragma once
// The completion of a simulated slow call: it comes through the loop
// `delay_ms` virtual milliseconds after the call, never inside it, and the
// handle's destruction drops it. The completion must not reach the slice
// that made it (the slice may be gone by then): it carries its answer.
#include <cstdint>
#include <functional>

#include "base/event_loop.h"
#include "platform/pending_call.h"

namespace wiz::sim {

platform::CallHandle CompleteLater(EventLoop& loop, std::uint32_t delay_ms, std::function<void()> completion);

}  // namespace wiz::sim
