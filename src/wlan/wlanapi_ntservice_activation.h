#pragma once
// Service control for the native WLAN layer: whether the wireless
// configuration service runs, and a start or a stop request, traced through
// the layer's logger. Both wait on the loop (which keeps handling events)
// for the service control manager's answers.
#include <cstddef>
#include <string>

#include "wlan/wlanapi_qd_logger.h"

namespace wiz::wlan {

// The first listing's buffer: too small for any list, it tells the size needed.
inline constexpr std::size_t kServiceProbeBytes = 4;

// True when the services could be listed. `Started` follows every service
// of that key name or display name (case ignored) and keeps the caller's
// value when none has it.
bool CheckServiceState(TLogger& logger, const std::string& ServiceName, bool& Started);
// Asks the manager to start (`Start` true) or stop the service of that key
// name or, failing that, the first one of that display name. It does not
// wait for the service to reach the new state.
void StartStopNTService(TLogger& logger, const std::string& ServiceName, bool Start);

}  // namespace wiz::wlan
