#pragma once
// The world file's "devices" key (docs/world-format.md): devices the
// device installer lists besides the simulated network adapters.
#include "sim/sim_device_installer.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// Throws WorldError with the reason.
void LoadDevicesWorld(const WorldObject& world, SimDeviceInstaller& devices);

}  // namespace wiz::sim
