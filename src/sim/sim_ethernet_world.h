#pragma once
// The world file's "ethernet" key (docs/world-format.md): the PC's wired
// adapters, the box's wired LAN and other wired LANs.
#include "platform/os_info.h"
#include "sim/sim_ethernet.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// The settings an adapter of the world starts with (before the registry has
// its say), by adapter index.
struct WorldWiredSettings {
    std::vector<TcpipSettings> settings;
};

// Loads the "ethernet" key into `ethernet` (reset first; no key: no wired
// adapter and no wired LAN), each adapter started with the settings the world
// gives it, which it also returns. The operating system's version chooses the
// form of the default device identifiers (95 to Me, or NT). Throws WorldError.
WorldWiredSettings LoadEthernetWorld(const WorldObject& world, const platform::OsVersion& os, SimEthernet& ethernet);

}  // namespace wiz::sim
