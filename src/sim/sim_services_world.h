#pragma once
// The world file's "services" key (docs/world-format.md): the services and
// drivers the service control manager lists.
#include "sim/sim_services.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// Throws WorldError with the reason.
void LoadServicesWorld(const WorldObject& world, SimServices& services);

}  // namespace wiz::sim
