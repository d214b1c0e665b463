#include "wlan/u_ntservice.h"

#include <optional>

#include "base/text.h"
#include "platform/await_call.h"
#include "platform/pc.h"
#include "wlan/main_trace.h"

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

std::optional<ServiceAnswer> ListServices() {
    if (!ThePc().services) return NoManager();
    return AwaitService(
        [](auto done) { return ThePc().services->List(kServiceListBytes, std::move(done)); }, ServiceStep::Enumerate);
}

std::optional<ServiceAnswer> Control(const std::string& key_name, bool start) {
    if (!ThePc().services) return NoManager();
    return AwaitService(
        [&](auto done) {
            return start ? ThePc().services->Start(key_name, std::move(done))
                         : ThePc().services->Stop(key_name, std::move(done));
        },
        ServiceStep::Control);
}

}  // namespace

bool CheckServiceState(const std::string& service_name, bool& Started) {
    MainTraceScope scope("NTService - CheckServiceState");
    MainTrace().Send("ServiceName", service_name);
    bool result = false;
    std::optional<ServiceAnswer> list = ListServices();
    if (list && list->failed_at == ServiceStep::Enumerate) {
        MainTrace().Error("Error EnumServicesStatus");
        MainTrace().Send("Error Code", static_cast<long long>(list->error));
    } else if (list && list->failed_at == ServiceStep::None) {
        for (const platform::ServiceEntry& entry : list->services) {
            if (!SameText(entry.key_name, service_name) && !SameText(entry.display_name, service_name)) continue;
            switch (entry.state) {
                case ServiceState::Running:
                    Started = true;
                    break;
                case ServiceState::Stopped:
                case ServiceState::StartPending:
                case ServiceState::StopPending:
                case ServiceState::ContinuePending:
                case ServiceState::PausePending:
                case ServiceState::Paused:
                    Started = false;
                    break;
            }
            result = true;
            break;
        }
    }
    MainTrace().Send("Result Process", result);
    MainTrace().Send("Result [" + service_name + "]", Started);
    return result;
}

void StartStopNTService(const std::string& service_name, bool Start) {
    MainTraceScope scope("NTService - CheckServiceState");
    MainTrace().Send("ServiceName", service_name);
    MainTrace().Send("Ask for Start (if not Stop)", Start);
    std::optional<ServiceAnswer> answer = Control(service_name, Start);
    if (!answer || answer->failed_at == ServiceStep::OpenManager) return;
    if (answer->failed_at == ServiceStep::OpenService) {
        // No service of that key name: the first one of that display name.
        std::optional<ServiceAnswer> list = ListServices();
        if (!list) return;
        if (list->failed_at != ServiceStep::None) {
            MainTrace().Error("Error : Unable to list services");
        } else {
            for (const platform::ServiceEntry& entry : list->services) {
                if (!SameText(entry.display_name, service_name)) continue;
                answer = Control(entry.key_name, Start);
                if (!answer) return;
                break;
            }
        }
    }
    bool opened = answer->failed_at == ServiceStep::None || answer->failed_at == ServiceStep::Control;
    if (!opened) {
        MainTrace().Error("Error : Unable to open service " + service_name);
    } else if (Start) {
        if (answer->failed_at == ServiceStep::None) MainTrace().Send(service_name + " service started");
        else MainTrace().Error("Error : Unable to start service");
    } else if (answer->failed_at != ServiceStep::None) {
        MainTrace().Error("Error : Unable to stop service");
    }
}

}  // namespace wiz::wlan
