#pragma once
// The world file's "faults" key (docs/world-format.md): injected failures of
// the simulated calls.
#include "sim/faults.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// Adds the rules of the world's "faults" key. A call that no slice offers
// is refused with the rule's path. Throws WorldError.
void LoadFaultRules(const WorldObject& world, Faults& faults);

}  // namespace wiz::sim
