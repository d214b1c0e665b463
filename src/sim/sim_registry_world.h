#pragma once
// The world file's "registry" key (docs/world-format.md): keys by full path,
// each with its values by name.
#include "sim/sim_registry.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// Seeds the registry with the world's keys and values. Throws WorldError.
void LoadRegistryWorld(const WorldObject& world, SimRegistry& registry);

}  // namespace wiz::sim
