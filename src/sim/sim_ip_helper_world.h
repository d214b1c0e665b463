#pragma once
// The world file's "ip_helper" key (docs/world-format.md): how the IP helper
// library is there (present, absent, a stub), its missing entry points and
// the time its calls take.
#include "sim/sim_ip_helper.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// Sets the library's facts from the world (the defaults without the key).
// Throws WorldError.
void LoadIpHelperWorld(const WorldObject& world, SimIpHelper& ip_helper);

}  // namespace wiz::sim
