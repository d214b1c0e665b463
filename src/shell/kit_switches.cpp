#include "shell/kit_switches.h"

#include "platform/pc.h"

namespace wiz::shell {

bool KitSwitchOn(std::uint32_t id) { return ThePc().resources->LoadString(id) == "1"; }

}  // namespace wiz::shell
