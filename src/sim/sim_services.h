#pragma once
// The simulated service control manager: the services and drivers of the PC
// with their key names, display names and states. A start takes the service
// through StartPending to Running after its start time (virtual time), a stop
// through StopPending to Stopped after its stop time. Every call completes
// through the loop kAnswerMs after it is made; the request itself takes
// effect when it is made, so a dropped call still starts or stops the service.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event_loop.h"
#include "base/loop_scope.h"
#include "base/signal.h"
#include "platform/services.h"
#include "sim/faults.h"

namespace wiz::sim {

// ERROR_SERVICE_CANNOT_ACCEPT_CTRL: a stop sent to a service that is
// starting or already stopping.
inline constexpr platform::WinError kErrorServiceCannotAcceptControl = 1061;

struct SimService {
    std::string key_name;
    std::string display_name;
    platform::ServiceState state = platform::ServiceState::Stopped;
    std::uint32_t start_ms = 1000;  // from the start request to Running
    std::uint32_t stop_ms = 500;    // from the stop control to Stopped
    bool disabled = false;          // its start type is "disabled": a start fails
};

class SimServices : public platform::Services {
public:
    // From a call to its answer.
    static constexpr std::uint32_t kAnswerMs = 20;
    // The size Windows gives one entry of a listing besides its names
    // (ENUM_SERVICE_STATUSW of a 64-bit process: two pointers and the status).
    static constexpr std::size_t kEntryBytes = 48;

    explicit SimServices(Faults& faults) : faults_(faults) {}

    // The calls a fault rule can make fail (faults.h). "Services.OpenManager"
    // fails every call at its first step (detail: "list", or the key name);
    // "Services.Enumerate" a listing; "Services.OpenService", "Services.Start"
    // and "Services.Stop" a start or a stop (detail: the key name asked).
    static constexpr std::array<std::string_view, 5> kFaultCalls = {
        "Services.OpenManager", "Services.Enumerate", "Services.OpenService", "Services.Start", "Services.Stop",
    };

    void SetLoop(EventLoop* loop) { loop_ = loop; }

    platform::CallHandle List(std::size_t buffer_bytes, std::function<void(platform::ServiceAnswer)> done) override;
    platform::CallHandle Start(const std::string& key_name, std::function<void(platform::ServiceAnswer)> done) override;
    platform::CallHandle Stop(const std::string& key_name, std::function<void(platform::ServiceAnswer)> done) override;

    // Adds a service (its key name must be new, case ignored); throws std::invalid_argument otherwise.
    void Add(SimService service);
    // The service of that key name (case ignored), or null.
    SimService* Find(const std::string& key_name);
    const std::vector<SimService>& All() const { return services_; }
    // The bytes a listing of every service needs: per entry kEntryBytes and
    // both names in UTF-16 with their terminating zeros.
    std::size_t ListBytes() const;

    // Every change of a service's state, as it happens (the wireless service's
    // starts and stops reach whoever models what depends on them).
    Signal<const SimService&> OnStateChanged;
    // Every start and stop request the manager took, in order ("start X", "stop X").
    std::vector<std::string> requests;

private:
    platform::CallHandle Answer(platform::ServiceAnswer answer, std::function<void(platform::ServiceAnswer)> done);
    // A start or a stop: the first failing step, or the request taken.
    platform::ServiceAnswer Control(const std::string& key_name, bool start);
    void SetState(SimService& service, platform::ServiceState state);
    // Moves the service from `pending` to `final` after `ms`, unless its state changed meanwhile.
    void Finish(const std::string& key_name, platform::ServiceState pending, platform::ServiceState final,
                std::uint32_t ms);

    Faults& faults_;
    EventLoop* loop_ = nullptr;
    std::vector<SimService> services_;
    std::vector<std::uint64_t> changes_;  // per service, its state changes so far
    // The transitions under way end with the services.
    LoopToken token_;
};

// The world's name of a state ("running", "start_pending") and back; false for an unknown name.
const char* ServiceStateName(platform::ServiceState state);
bool ServiceStateFromName(const std::string& name, platform::ServiceState* state);

}  // namespace wiz::sim
