#pragma once
// The world file's "box" and "web" keys (docs/world-format.md): the box's
// Internet link and status page, and the web's sites.
#include "sim/sim_http.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// Replaces the sites of `http`; the box's own server comes last, so a site of
// the world's web with the box's name takes its place. Throws WorldError.
void LoadWebWorld(const WorldObject& world, SimHttp& http);

}  // namespace wiz::sim
