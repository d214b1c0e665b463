#pragma once
// Service control for the WPS manager and the zero-configuration helper:
// whether a service runs, and a start or a stop request. Both write to the
// application's main trace and wait on the loop (which keeps handling
// events) for the service control manager's answers.
#include <cstddef>
#include <string>

namespace wiz::wlan {

// The size of the buffer the services are listed into, once.
inline constexpr std::size_t kServiceListBytes = 72000;

// Whether a service of that key name or display name (case ignored) was
// found; `Started` tells whether it runs and keeps the caller's value when
// none was.
bool CheckServiceState(const std::string& service_name, bool& Started);
// Asks the manager to start (`Start` true) or stop a service named by its
// key name or, failing that, by its display name. It does not wait for the
// service to reach the new state.
void StartStopNTService(const std::string& service_name, bool Start);

}  // namespace wiz::wlan
