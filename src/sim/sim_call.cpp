#include "sim/sim_call.h"

#include <memory>
#include <utility>

#include "base/loop_scope.h"

namespace wiz::sim {

namespace {

// The token guards the timer's callback; the timer itself stays with the
// loop until it fires, so the handle never has to reach a loop that may
// already be gone.
class SimCall : public platform::PendingCall {
public:
    LoopToken token;
};

}  // namespace

platform::CallHandle CompleteLater(EventLoop& loop, std::uint32_t delay_ms, std::function<void()> completion) {
    auto call = std::make_unique<SimCall>();
    loop.StartTimer(delay_ms, false, call->token.Guard(std::move(completion)));
    return call;
}

}  // namespace wiz::sim
