#pragma once
// The service control manager: the services and drivers with their states,
// and a service's start and stop. Each call opens the manager of the local
// machine, does its work and closes what it opened; it completes through the
// loop (a start can take the service's whole start-up).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pending_call.h"
#include "platform/win_error.h"

namespace wiz::platform {

inline constexpr WinError kErrorMoreData = 234;
inline constexpr WinError kErrorServiceAlreadyRunning = 1056;
inline constexpr WinError kErrorServiceDoesNotExist = 1060;
inline constexpr WinError kErrorServiceNotActive = 1062;
inline constexpr WinError kErrorServiceRequestTimeout = 1053;
inline constexpr WinError kErrorServiceDisabled = 1058;

// The system's SERVICE_ state numbers.
enum class ServiceState : std::uint32_t {
    Stopped = 1,
    StartPending = 2,
    StopPending = 3,
    Running = 4,
    ContinuePending = 5,
    PausePending = 6,
    Paused = 7,
};

struct ServiceEntry {
    std::string key_name;
    std::string display_name;
    ServiceState state = ServiceState::Stopped;
    bool operator==(const ServiceEntry&) const = default;
};

// The step at which a call failed.
enum class ServiceStep {
    None,         // it did its work
    OpenManager,  // the manager could not be opened
    Enumerate,    // the listing failed (a list larger than the buffer included)
    OpenService,  // no service of that key name could be opened
    Control,      // the start or the stop was refused
};

struct ServiceAnswer {
    ServiceStep failed_at = ServiceStep::None;
    WinError error = kErrorSuccess;
    std::vector<ServiceEntry> services;  // List only
    // A List that failed with kErrorMoreData: the buffer size that holds the whole list.
    std::size_t bytes_needed = 0;
};

class Services {
public:
    virtual ~Services() = default;
    // Every Win32 service and driver in every state, in the manager's order,
    // read into a buffer of `buffer_bytes` (0: as large as the list needs; a
    // list that does not fit fails with kErrorMoreData).
    virtual CallHandle List(std::size_t buffer_bytes, std::function<void(ServiceAnswer)> done) = 0;
    // Opens the service by its key name and starts it without arguments, or
    // sends it the stop control. The answer comes once the manager has taken
    // the request; it does not wait for the new state.
    virtual CallHandle Start(const std::string& key_name, std::function<void(ServiceAnswer)> done) = 0;
    virtual CallHandle Stop(const std::string& key_name, std::function<void(ServiceAnswer)> done) = 0;
};

}  // namespace wiz::platform
