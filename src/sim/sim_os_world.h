#pragma once
// The world file's "os", "user" and "environment" keys
// (docs/world-format.md): the version record, the WOW64 answer, the token's
// groups and the environment variables.
#include <string>

#include "sim/sim_os_info.h"
#include "sim/sim_registry.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// The world's "user": what the token says and what the person in front of
// the PC knows.
struct WorldUser {
    bool present = false;
    bool administrator = true;
    std::string wifi_key;
    std::string network;
    std::string adapter;
};
WorldUser ReadWorldUser(const WorldObject& world);

// Loads the three keys into the OS record (and the registry's views, which
// follow the Windows version). Throws WorldError with the reason.
void LoadOsWorld(const WorldObject& world, SimOsInfo& os, SimRegistry& registry, bool* administrator);

}  // namespace wiz::sim
