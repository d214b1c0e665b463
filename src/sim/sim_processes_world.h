#pragma once
// The world file's "processes", "psapi" and "programs" keys
// (docs/world-format.md): the running processes and how started programs behave.
#include "sim/sim_processes.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// Throws WorldError with the reason.
void LoadProcessesWorld(const WorldObject& world, SimProcesses& processes);

}  // namespace wiz::sim
