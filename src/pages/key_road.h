#pragma once
// The key road taken in place of the push-button (WPS) road: the push-button
// mode goes off, so the routes that follow the mode (Next from the network
// page, Previous from the pairing page) and the end page follow the key road
// too.
#include "base/trace.h"

namespace wiz::pages {

// Switches JumpStartMode off (traced) if it is on.
void TakeKeyRoad(TraceChannel& trace);

}  // namespace wiz::pages
