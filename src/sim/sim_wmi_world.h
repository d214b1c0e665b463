#pragma once
// The world file's "wmi" key (docs/world-format.md): whether WMI answers,
// how long it takes, and rows of its classes.
#include "sim/sim_wmi.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// Throws WorldError with the reason.
void LoadWmiWorld(const WorldObject& world, SimWmi& wmi);

}  // namespace wiz::sim
