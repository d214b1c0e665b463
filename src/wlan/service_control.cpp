#include "wlan/service_control.h"

#include <utility>

#include "base/text.h"
#include "platform/await_call.h"
#include "platform/pc.h"

namespace wiz::wlan {

using platform::ServiceAnswer;
using platform::ServiceState;
using platform::ServiceStep;

namespace {

// The longest wait for one answer of the manager: a start is answered once
// the service has reported (the manager gives it 30 s).
constexpr std::uint32_t kServiceCallBoundMs = 60000;

// The answer of a call, a time-out as a failure at `step`; nothing when the
// program is ending.
template <class Start>
std::optional<ServiceAnswer> AwaitService(Start start, ServiceStep step) {
    std::optional<ServiceAnswer> answer = platform::AwaitCall<ServiceAnswer>(start, kServiceCallBoundMs);
    if (!answer && !wiz::Loop().Terminated()) {
        answer = ServiceAnswer();
        answer->failed_at = step;
        answer->error = platform::kErrorServiceRequestTimeout;
    }
    return answer;
}

// A PC without a service control manager answers as one that cannot be opened.
ServiceAnswer NoManager() {
    ServiceAnswer a;
    a.failed_at = ServiceStep::OpenManager;
    a.error = platform::kErrorNotSupported;
    return a;
}

}  // namespace

std::optional<ServiceAnswer> AwaitServiceList(std::size_t buffer_bytes) {
    if (!ThePc().services) return NoManager();
    return AwaitService([buffer_bytes](auto done) { return ThePc().services->List(buffer_bytes, std::move(done)); },
                        ServiceStep::Enumerate);
}

std::optional<ServiceAnswer> AwaitServiceControl(const std::string& key_name, bool start) {
    if (!ThePc().services) return NoManager();
    return AwaitService(
        [&](auto done) {
            return start ? ThePc().services->Start(key_name, std::move(done))
                         : ThePc().services->Stop(key_name, std::move(done));
        },
        ServiceStep::Control);
}

bool IsServiceNamed(const platform::ServiceEntry& entry, const std::string& name) {
    return SameText(entry.key_name, name) || SameText(entry.display_name, name);
}

void TakeServiceState(ServiceState state, bool& Started) {
    switch (state) {
        case ServiceState::Running: Started = true; break;
        case ServiceState::Stopped:
        case ServiceState::StartPending:
        case ServiceState::StopPending:
        case ServiceState::ContinuePending:
        case ServiceState::PausePending:
        case ServiceState::Paused: Started = false; break;
    }
}

void RequestStartStop(const std::string& service_name, bool start, StartStopReport& report) {
    std::optional<ServiceAnswer> answer = AwaitServiceControl(service_name, start);
    if (!answer || answer->failed_at == ServiceStep::OpenManager) return;
    if (answer->failed_at == ServiceStep::OpenService) {
        // No service of that key name: the first one of that display name.
        std::optional<std::vector<platform::ServiceEntry>> services = report.ListServices();
        if (!services) return;
        for (const platform::ServiceEntry& entry : *services) {
            if (!SameText(entry.display_name, service_name)) continue;
            answer = AwaitServiceControl(entry.key_name, start);
            if (!answer) return;
            break;
        }
    }
    bool opened = answer->failed_at == ServiceStep::None || answer->failed_at == ServiceStep::Control;
    if (!opened) {
        report.Failed("Error : Unable to open service " + service_name);
    } else if (start) {
        if (answer->failed_at == ServiceStep::None) report.Started(service_name + " service started");
        else report.Failed("Error : Unable to start service");
    } else if (answer->failed_at != ServiceStep::None) {
        report.Failed("Error : Unable to stop service");
    }
}

}  // namespace wiz::wlan
