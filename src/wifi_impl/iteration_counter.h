#pragma once
// The tick counter of the manager's periodic update (AppData().Iteration):
// each tick increments it and names the work of that tick; the tick that
// passes 60 sets it back to 1 after its checks. From 0 it takes the values
// 1 to 61, then cycles through 2 to 61: the adapters are listed again on 23
// and 46, the networks scanned again on 27 and 54.
#include <cstdint>

namespace wiz::wifi {

enum class TickWork { None, RefreshDevices, RefreshNetworks };

// Advances the counter by one tick; the work that tick does.
TickWork AdvanceIteration(std::int32_t& counter);

}  // namespace wiz::wifi
