#pragma once
// The world file's "box" key as the simulated network sees it
// (docs/world-format.md): the box's address on its networks, whether it is up,
// answers pings and has a Telnet port; the keys every LAN of the world shares.
#include "sim/sim_network.h"
#include "sim/world_error.h"
#include "sim/world_reader.h"

namespace wiz::sim {

// The world's "box" object with every key it may hold (its web keys included).
WorldObject BoxObject(const WorldObject& world);

// A LAN's "dhcp" key, when `f` has one: {"delay_ms": ..., "gives": ...},
// "address", "link-local" or "none". Throws WorldError.
void ReadDhcpServer(const WorldObject& f, DhcpServer* server);
// A LAN's "subnet" key (three numbers), `fallback` when absent. Throws WorldError.
std::string ReadSubnet(const WorldObject& f, const std::string& fallback);

// Sets the box host of every box LAN of `network` (made by the radio's world
// first) from the "box" key. Throws WorldError.
void LoadBoxNetworkWorld(const WorldObject& world, SimNetwork& network);

}  // namespace wiz::sim
