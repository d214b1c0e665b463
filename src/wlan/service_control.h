#pragma once
// The steps of service control that the helpers share, whatever trace they
// write to: the manager's calls awaited on the loop (which keeps handling
// events), a listed service's name and state, and a start or a stop request
// with its fallback on the display name.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace wiz::wlan {

// A listing into a buffer of `buffer_bytes`, a start or a stop request; a
// time-out is a failure of the listing or of the request, a PC without a
// manager one that cannot be opened. Nothing when the program is ending.
std::optional<platform::ServiceAnswer> AwaitServiceList(std::size_t buffer_bytes);
std::optional<platform::ServiceAnswer> AwaitServiceControl(const std::string& key_name, bool start);

// Whether the listed service has that key name or display name (case ignored).
bool IsServiceNamed(const platform::ServiceEntry& entry, const std::string& name);
// Running sets `Started`; the other states clear it.
void TakeServiceState(platform::ServiceState state, bool& Started);

// Where a start or a stop tells what happened, in its caller's channel.
class StartStopReport {
public:
    virtual ~StartStopReport() = default;
    // The services, to find one by its display name; a listing that failed
    // is traced here and gives none. Nothing when the program is ending.
    virtual std::optional<std::vector<platform::ServiceEntry>> ListServices() = 0;
    // name + " service started".
    virtual void Started(const std::string& text) = 0;
    // "Error : Unable to ..." texts.
    virtual void Failed(const std::string& text) = 0;
};

// Asks the manager to start (`start` true) or stop the service of that key
// name or, when no service has it, the first one of that display name. A
// manager that cannot be opened is not reported. It does not wait for the
// service to reach the new state.
void RequestStartStop(const std::string& service_name, bool start, StartStopReport& report);

}  // namespace wiz::wlan
