#include "wifi_impl/iteration_counter.h"

namespace wiz::wifi {

TickWork AdvanceIteration(std::int32_t& counter) {
    std::int32_t c = ++counter;
    TickWork work = TickWork::None;
    if (c % 23 == 0) work = TickWork::RefreshDevices;
    else if (c % 27 == 0) work = TickWork::RefreshNetworks;
    if (counter > 60) counter = 1;
    return work;
}

}  // namespace wiz::wifi
