#pragma once
// The world file's "wps" key (docs/world-format.md): the WPS push-button
// stack, whether its COM server is registered, the adapters it supports, when
// the box's button is pressed and what the registration and the profile store
// answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sim/sim_registry.h"
#include "sim/sim_wps_com.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// Loads the "wps" key into the stack (its defaults first; no key: the server
// is not registered). The radio must be loaded already: listed adapters name
// its adapters. Throws WorldError with the reason.
void LoadWpsWorld(const WorldObject& world, SimWpsCom& wps);

// The server's class under HKEY_CLASSES_ROOT\CLSID in the program's native
// view, as its registration leaves it.
void RegisterWpsServer(SimRegistry& registry);

// The stack of a world file's "wifi", "wps" and "faults" keys on the given
// clock (a stand-in server file). Its loop is set by the caller.
// Throws WorldError when the world cannot be read.
std::unique_ptr<SimWpsCom> MakeWpsServer(const std::string& world_text, std::function<std::uint32_t()> now);

}  // namespace wiz::sim
