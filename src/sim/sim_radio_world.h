#pragma once
// The world file's "wifi" key (docs/world-format.md): the simulated radio's
// adapters, networks, stored profiles and library facts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/wifi_library.h"
#include "sim/sim_radio.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// Loads the "wifi" key of the world into the radio (reset first; no key:
// no Wi-Fi adapter), each network with its LAN in the radio's simulated
// network. Throws WorldError with the reason.
void LoadRadioWorld(const WorldObject& world, SimRadio& radio);

// The Wi-Fi library of a world file's "wifi", "faults" and (for the box on
// its networks) "box" keys, on the given clock.
// Throws WorldError (sim/sim_pc.h) when the world cannot be read.
std::unique_ptr<platform::WiFiLibrary> MakeRadioLibrary(const std::string& world_text,
                                                        std::function<std::uint32_t()> now);

}  // namespace wiz::sim
