#include "netconfig_impl/tdmwmi.h"

#include "base/routine_trace.h"
#include "platform/await_call.h"
#include "platform/pc.h"
#include "shell/main_window_links.h"

namespace wiz::netconfig {

namespace {

// WMI answers within a second or so; a query that has not answered in this
// time counts as failed.
constexpr std::uint32_t kWmiBoundMs = 60000;
// A PC has a handful of adapters: instances beyond this many are not read.
constexpr std::size_t kMaxWmiDevices = 256;

}  // namespace

TDMWMI::TDMWMI(bool speak) {
    shell::LoadBuiltIn(LangModule);
    if (shell::MainWindow().dispatcher) shell::MainWindow().dispatcher->Link(&LangModule);
    CodeSite.SetEnabled(speak);
}

bool TDMWMI::WMICheckDevices(std::vector<std::string>& list) {
    const Liveness module = life_.Watch();
    RoutineTrace trace(CodeSite, module, "DMWMI - WMICheckDevices");
    list.clear();
    platform::WmiQuery query;
    query.wql = LangModule.GetConfigString("Param_WMI_Request_Network");
    if (query.wql.empty()) return false;
    CodeSite.Send("WMI Class Resquest = " + query.wql);
    platform::Wmi* wmi = ThePc().wmi;
    if (!wmi) {
        CodeSite.Error("WMI not available");
        return false;
    }
    std::optional<platform::WmiAnswer> answer = platform::AwaitCall<platform::WmiAnswer>(
        [wmi, &query](auto done) { return wmi->Query(query, std::move(done)); }, kWmiBoundMs);
    if (module.Gone()) return false;
    if (!answer || answer->error != platform::kErrorSuccess) {
        CodeSite.Error("WMI query failed : " + (answer ? std::to_string(answer->error) : std::string("no answer")));
        return false;
    }
    CodeSite.Send("Result Nb Item = " + std::to_string(answer->instances.size()));
    int number = 0;
    for (const platform::WmiInstance& instance : answer->instances) {
        if (list.size() == kMaxWmiDevices) {
            CodeSite.Warning("WMI : more than " + std::to_string(kMaxWmiDevices) + " devices, the others ignored");
            break;
        }
        list.push_back(instance.Value("Description"));
        CodeSite.Send("Device n°" + std::to_string(++number) + " Description = " + list.back());
    }
    return !list.empty();
}

}  // namespace wiz::netconfig
