#include "wlan/u_ntservice.h"

#include <optional>
#include <vector>

#include "wlan/main_trace.h"
#include "wlan/service_control.h"

namespace wiz::wlan {

using platform::ServiceAnswer;
using platform::ServiceStep;

namespace {

// A start or a stop on the main trace; the fallback lists once.
class MainTraceReport : public StartStopReport {
public:
    std::optional<std::vector<platform::ServiceEntry>> ListServices() override {
        std::optional<ServiceAnswer> list = AwaitServiceList(kServiceListBytes);
        if (!list) return std::nullopt;
        if (list->failed_at != ServiceStep::None) {
            MainTrace().Error("Error : Unable to list services");
            return std::vector<platform::ServiceEntry>();
        }
        return std::move(list->services);
    }
    void Started(const std::string& text) override { MainTrace().Send(text); }
    void Failed(const std::string& text) override { MainTrace().Error(text); }
};

}  // namespace

bool CheckServiceState(const std::string& service_name, bool& Started) {
    MainTraceScope scope("NTService - CheckServiceState");
    MainTrace().Send("ServiceName", service_name);
    bool result = false;
    std::optional<ServiceAnswer> list = AwaitServiceList(kServiceListBytes);
    if (list && list->failed_at == ServiceStep::Enumerate) {
        MainTrace().Error("Error EnumServicesStatus");
        MainTrace().Send("Error Code", static_cast<long long>(list->error));
    } else if (list && list->failed_at == ServiceStep::None) {
        // The first service of that name decides.
        for (const platform::ServiceEntry& entry : list->services) {
            if (!IsServiceNamed(entry, service_name)) continue;
            TakeServiceState(entry.state, Started);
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
    MainTraceReport report;
    RequestStartStop(service_name, Start, report);
}

}  // namespace wiz::wlan
