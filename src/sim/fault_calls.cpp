// The registry of the calls fault rules may name: the lists of the slices.
#include <algorithm>

#include "sim/faults.h"
#include "sim/sim_device_installer.h"
#include "sim/sim_file_system.h"
#include "sim/sim_http.h"
#include "sim/sim_icmp.h"
#include "sim/sim_ip_helper.h"
#include "sim/sim_instance.h"
#include "sim/sim_os_info.h"
#include "sim/sim_processes.h"
#include "sim/sim_registry.h"
#include "sim/sim_resources.h"
#include "sim/sim_services.h"
#include "sim/sim_tcp_client.h"
#include "sim/sim_wifi_library.h"
#include "sim/sim_wlan_api.h"
#include "sim/sim_wmi.h"
#include "sim/sim_wps_com.h"

namespace wiz::sim {

// Joins the slices' lists in a fixed order, unsorted. A slice whose list is not added here has its
// names refused by IsFaultCall, so Faults::Add throws for a rule on them and Faults::Check throws
// when the slice asks.
std::vector<std::string_view> FaultCalls() {
    std::vector<std::string_view> all;
    // Generic because a list's type can include its length, as with the std::array of two in
    // SimDeviceInstaller.
    auto add = [&all](const auto& calls) { all.insert(all.end(), calls.begin(), calls.end()); };
    add(SimRegistry::kFaultCalls);
    add(SimFileSystem::kFaultCalls);
    add(SimOsInfo::kFaultCalls);
    add(SimProcesses::kFaultCalls);
    add(SimResources::kFaultCalls);
    add(SimInstanceChannel::kFaultCalls);
    add(SimWiFiLibrary::kFaultCalls);
    add(SimHttp::kFaultCalls);
    add(SimServices::kFaultCalls);
    add(SimWmi::kFaultCalls);
    add(SimDeviceInstaller::kFaultCalls);
    add(SimIcmp::kFaultCalls);
    add(SimTcpClient::kFaultCalls);
    add(SimIpHelper::kFaultCalls);
    add(SimWlanApi::kFaultCalls);
    add(SimWpsCom::kFaultCalls);
    return all;
}

bool IsFaultCall(std::string_view call) {
    // Built on the first call and reused after that; binary_search needs the sorted copy, while
    // FaultCalls keeps slice order.
    static const std::vector<std::string_view> sorted = [] {
        std::vector<std::string_view> all = FaultCalls();
        std::sort(all.begin(), all.end());
        return all;
    }();
    // The comparison is exact, case included: "devices.changestate" is not found.
    return std::binary_search(sorted.begin(), sorted.end(), call);
}

}  // namespace wiz::sim
