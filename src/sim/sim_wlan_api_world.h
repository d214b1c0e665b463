#pragma once
// The world file's "wlan_api" key (docs/world-format.md): whether the Native
// Wi-Fi library is there, the exports it lacks, the access a profile grants
// and what its BSS list says of each network.
#include "platform/os_info.h"
#include "sim/sim_wlan_api.h"
#include "sim/world_error.h"

namespace wiz::sim {

class WorldObject;

// Whether Windows of that version ships the library when the world does
// not say: NT from Vista on, and XP (or Server 2003) from Service Pack 2.
bool WlanLibraryShipped(const platform::OsVersion& version);

// Sets the library's facts from the world (the defaults without the key),
// after the "os" and "wifi" keys are read: the BSS facts name networks of
// the radio. Throws WorldError.
void LoadWlanApiWorld(const WorldObject& world, const platform::OsVersion& version, bool administrator,
                      const SimRadio& radio, SimWlanApi& wlan);

}  // namespace wiz::sim
