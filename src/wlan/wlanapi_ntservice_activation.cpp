#include "wlan/wlanapi_ntservice_activation.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "wlan/service_control.h"

namespace wiz::wlan {

using platform::ServiceAnswer;
using platform::ServiceStep;

namespace {

void TraceListFailure(TLogger& logger, const ServiceAnswer& list) {
    logger.SendError("Error : Unable to list services [Error = " + std::to_string(list.error) + "]");
}

// The services listed in two steps: a probe that gives the size needed, then
// a listing into a buffer of that size. Failures are traced, but for a
// manager that could not be opened. Nothing when the program is ending.
std::optional<ServiceAnswer> ListInTwoSteps(TLogger& logger) {
    std::optional<ServiceAnswer> probe = AwaitServiceList(kServiceProbeBytes);
    if (!probe || probe->failed_at == ServiceStep::None || probe->failed_at == ServiceStep::OpenManager) return probe;
    if (probe->error != platform::kErrorMoreData) {
        TraceListFailure(logger, *probe);
        return probe;
    }
    logger.SendNote("Error : not enough memory [Need =" + std::to_string(probe->bytes_needed) + "]");
    std::optional<ServiceAnswer> list = AwaitServiceList(std::max(probe->bytes_needed, kServiceProbeBytes));
    if (!list || list->failed_at == ServiceStep::None) return list;
    if (list->failed_at == ServiceStep::Enumerate && list->error == platform::kErrorMoreData)
        logger.SendError("Error : not enough memory [2]");
    else TraceListFailure(logger, *list);
    return list;
}

// A start or a stop on the layer's logger: every outcome is a warning.
class LoggerReport : public StartStopReport {
public:
    explicit LoggerReport(TLogger& logger) : logger_(logger) {}
    std::optional<std::vector<platform::ServiceEntry>> ListServices() override {
        std::optional<ServiceAnswer> list = ListInTwoSteps(logger_);
        if (!list) return std::nullopt;
        if (list->failed_at != ServiceStep::None) return std::vector<platform::ServiceEntry>();
        return std::move(list->services);
    }
    void Started(const std::string& text) override { logger_.SendWarning(text); }
    void Failed(const std::string& text) override { logger_.SendWarning(text); }

private:
    TLogger& logger_;
};

}  // namespace

bool CheckServiceState(TLogger& logger, const std::string& ServiceName, bool& Started) {
    TLoggerMethod method(logger, "WLANAPI_NTServiceActivation -  CheckServiceState");
    logger.SendMsg("ServiceName = " + ServiceName);
    bool result = false;
    std::optional<ServiceAnswer> list = ListInTwoSteps(logger);
    if (list && list->failed_at == ServiceStep::None) {
        result = true;
        // Every service of that name counts, the last one last.
        for (const platform::ServiceEntry& entry : list->services)
            if (IsServiceNamed(entry, ServiceName)) TakeServiceState(entry.state, Started);
    }
    logger.SendBoolean("Result [" + ServiceName + "]", Started);
    return result;
}

void StartStopNTService(TLogger& logger, const std::string& ServiceName, bool Start) {
    TLoggerMethod method(logger, "WLANAPI_NTServiceActivation -  StartStopNTService");
    logger.SendNote("ServiceName = " + ServiceName);
    logger.SendBoolean("Ask for Start (if not Stop)", Start);
    LoggerReport report(logger);
    RequestStartStop(ServiceName, Start, report);
}

}  // namespace wiz::wlan
