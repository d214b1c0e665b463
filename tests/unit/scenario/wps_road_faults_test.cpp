// The push-button road under injected faults: whole runs of the road's world
// with the automatic user, in virtual time, each row failing one call (or
// two) of the WPS stack, of the Native Wi-Fi library or of the service
// manager. A row states the pages the run passes, the pages it never
// reaches, and the trace lines the push-button manager writes about the
// failure. A fault that leaves the road whole says so: it reaches the end
// page. Every call of the WPS stack and of the Native Wi-Fi library is in the
// table or named as not reached, with why.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sim/faults.h"
#include "sim/sim_wlan_api.h"
#include "sim/sim_wps_com.h"
#include "unit/scenario/fault_coverage.h"
#include "unit/scenario/road_runner.h"
#include "unit/scenario/wps_world.h"

namespace wiz::autouser {
namespace {

using nlohmann::json;

struct FaultRow {
    const char* name;
    const char* faults;                 // the world's "faults" list
    std::vector<std::string> in_order;  // pages shown, in this order
    std::vector<std::string> never;     // pages never shown
    std::vector<std::string> trace;     // texts some trace line holds
};

void PrintTo(const FaultRow& row, std::ostream* os) { *os << row.name; }

const std::vector<std::string> kEnd = {"Page_WiFi_WPS_Process", "Page_Check", "Page_End_OK"};
const std::vector<std::string> kFailurePage = {"Page_Welcome", "Page_WiFi_Warning_Secu"};
const std::vector<std::string> kNoRegistration = {"Page_WiFi_WPS_Process", "Page_End_OK"};
// The engine does not run: the registration page stays without progress
// until the user leaves it.
const std::vector<std::string> kStuck = {"Page_Welcome", "Page_WiFi_WPS_Process"};
const std::vector<std::string> kNoOutcome = {"Page_WiFi_Warning_Secu", "Page_Check", "Page_End_OK"};
// The key was received but not stored: the check page finds no link.
const std::vector<std::string> kNotStored = {"Page_WiFi_WPS_Process", "Page_Check"};

const std::vector<FaultRow>& Table() {
    static const std::vector<FaultRow> rows = {
        {"CreateApi", R"([{"call": "Wps.CreateApi", "error": 5}])", kFailurePage, kNoRegistration,
         {"Exception : Create JswAPI"}},
        {"Initialize", R"([{"call": "Wps.Api.Initialize", "error": 5}])", kFailurePage, kNoRegistration,
         {"Exception : Initialize JswAPI"}},
        {"ApiListener", R"([{"call": "Wps.Api.SetListener", "error": 5}])", kEnd, {"Page_WiFi_Warning_Secu"},
         {"Exception : Create JswApiListener"}},
        {"ModuleVersion", R"([{"call": "Wps.Api.GetModuleVersion", "error": 5}])", kEnd, {"Page_WiFi_Warning_Secu"},
         {"Exception : JswApi.GetModuleVersion"}},
        {"EnumAdapters", R"([{"call": "Wps.Api.EnumAdapters", "error": 5}])", kFailurePage, kNoRegistration,
         {"Exception : JswApi.EnumAdapters", "None device detected"}},
        {"NextAdapter", R"([{"call": "Wps.AdapterInfoEnum.GetNext", "error": 5}])", kFailurePage, kNoRegistration,
         {"Exception : JswAdapterInfoEnum.GetNext"}},
        {"AdapterDescription", R"([{"call": "Wps.AdapterInfo.GetDescription", "error": 5}])", kFailurePage,
         kNoRegistration, {"Exception : JswAdapterInfo.GetDescription"}},
        {"CreateAdapter", R"([{"call": "Wps.Api.CreateAdapter", "error": 5}])", kFailurePage, kNoRegistration,
         {"Exception : JswApi.CreateAdapter", "Adapter = nil"}},
        {"Capabilities", R"([{"call": "Wps.Adapter.GetCapabilities", "error": 5}])", kEnd, {"Page_WiFi_Warning_Secu"},
         {"Exception : JswAdapter.GetCapabilities"}},
        {"RefreshScanList", R"([{"call": "Wps.Adapter.RefreshScanList", "error": 5}])", kFailurePage,
         kNoRegistration, {"Exception : JswAdapter.RefreshScanList"}},
        {"GetScanList", R"([{"call": "Wps.Adapter.GetScanList", "error": 5}])", kFailurePage, kNoRegistration,
         {"Exception : JswAdapter.GetScanList", "JswScanList = nil"}},
        {"NextScanEntry", R"([{"call": "Wps.ScanList.GetNext", "error": 5}])", kFailurePage, kNoRegistration,
         {"WPS Networks = 0"}},
        {"ScanEntryAttributes", R"([{"call": "Wps.ScanEntry.GetAttributes", "error": 5}])", kFailurePage,
         kNoRegistration, {"WPS Networks = 0"}},
        {"CreateEngine", R"([{"call": "Wps.Api.CreateEngine", "error": 5}])", kStuck, kNoOutcome,
         {"Internal Exception : Creating MyEngine", "Engine Started = False"}},
        {"EngineListener", R"([{"call": "Wps.Engine.SetListener", "error": 5, "times": 1}])", kStuck, kNoOutcome,
         {"Internal Exception : Set Engine Listener on MyEngine"}},
        {"EngineTarget", R"([{"call": "Wps.Engine.SetTarget", "error": 5}])", kStuck, kNoOutcome,
         {"Exception : JswEngine.SetTarget"}},
        {"EngineStart", R"([{"call": "Wps.Engine.Start", "error": 5}])", kStuck, kNoOutcome,
         {"Exception : JswEngine.Start"}},
        {"EngineStop", R"([{"call": "Wps.Engine.Stop", "error": 5}])", kEnd, {"Page_WiFi_Warning_Secu"},
         {"Exception : JswEngine.Stop"}},
        {"ProtocolAp", R"([{"call": "Wps.Engine.GetProtocolAp", "error": 5}])", kEnd, {"Page_WiFi_Warning_Secu"},
         {"Exception : JwsEngine.GetProtocolAp"}},
        {"ProtocolCredentials", R"([{"call": "Wps.Engine.GetProtocolCredentials", "error": 5}])",
         {"Page_WiFi_WPS_Process", "Page_WiFi_Warning_Secu"}, {"Page_Check", "Page_End_OK"},
         {"Exception : JwsEngine.GetProtocolCredentials", "Nb Credentials = 0"}},
        {"AdapterRelease", R"([{"call": "Wps.Adapter.Release", "error": 5}])", kEnd, {"Page_WiFi_Warning_Secu"},
         {"Exception : JswAdapter.Release"}},
        {"CreateProfileStore", R"([{"call": "Wps.CreateProfileStore", "error": 5}])", kNotStored, {"Page_End_OK"},
         {"Exception : WZCProfileStore coCreateInstance", "Profile Stored = False"}},
        {"StoreVersion", R"([{"call": "Wps.Store.GetBuildVersion", "error": 5}])", kEnd, {},
         {"Exception : WZCProfileStore.GetBuildVersion"}},
        {"StoreTraceLevel", R"([{"call": "Wps.Store.SetTraceLevel", "error": 5}])", kEnd, {},
         {"Exception : WZCProfileStore.SetTraceLevel"}},
        {"StoreName", R"([{"call": "Wps.Store.GetStoreName", "error": 5}])", kEnd, {},
         {"Exception : WZCProfileStore.GetStoreName"}},
        // Without the adapter's name the store cannot tell which adapter.
        {"AdapterName", R"([{"call": "Wps.AdapterInfo.GetName", "error": 5}])", kNotStored, {"Page_End_OK"},
         {"Error : Creating WZC Profile"}},
        {"StoreCreateProfile", R"([{"call": "Wps.Store.CreateProfile", "error": 2147748356}])", kNotStored,
         {"Page_End_OK"},
         {"Error : Creating WZC Profile", "Result of WZCProfileStore.CreateProfile = $80040A04",
          "Checking if WZC manages Adapter", "WZCProfileStore : JSW_STATUS_STORAGE_ERROR"}},
        {"StoreCreateProfileNotControlling",
         R"([{"call": "Wps.Store.CreateProfile", "error": 5}, {"call": "Wps.Store.IsControllingAdapter", "error": 5}])",
         kNotStored, {"Page_End_OK"},
         {"Error : Checking WZC with Adapter", "Result of WZCProfileStore.IsControllingAdapter = $80070005",
          "WZCProfileStore : WZC not controlling Adapter"}},
        // The wireless service cannot be read: it counts as not running.
        {"ServiceList", R"([{"call": "Services.Enumerate", "error": 5}])", {"Page_Welcome", "Page_WiFi_Svc_Error"},
         {"Page_WiFi_WPS_Process"}, {"WZCSVC Service Started? = False"}},
        // The Native Wi-Fi library stores no profile on this road (the
        // program's native route is off): its failures leave the road whole.
        {"WlanLoad", R"([{"call": "Wlan.Load", "error": 126}])", kEnd, {}, {"WZC Profile [Pellbox_1A2B] Created"}},
        {"WlanFree", R"([{"call": "Wlan.Free", "error": 5}])", kEnd, {}, {}},
        {"WlanOpenHandle", R"([{"call": "Wlan.WlanOpenHandle", "error": 1062}])", kEnd, {}, {}},
        {"WlanCloseHandle", R"([{"call": "Wlan.WlanCloseHandle", "error": 6}])", kEnd, {}, {}},
        {"WlanEnumInterfaces", R"([{"call": "Wlan.WlanEnumInterfaces", "error": 1062}])", kEnd, {}, {}},
        {"WlanQueryInterface", R"([{"call": "Wlan.WlanQueryInterface", "error": 5}])", kEnd, {}, {}},
        {"WlanGetProfileList", R"([{"call": "Wlan.WlanGetProfileList", "error": 5}])", kEnd, {}, {}},
    };
    return rows;
}

// Calls this road never makes, and why.
const std::map<std::string_view, const char*> kNotReached = {
    {"Wps.ScanList.GetCount", "the manager walks the scan list to its end"},
    {"Wps.AdapterInfo.GetSymbolicName", "the manager names adapters by description and name only"},
    {"Wlan.WlanScan", "the WLAN manager's network list is left idle"},
    {"Wlan.WlanGetAvailableNetworkList", "the WLAN manager's network list is left idle"},
    {"Wlan.WlanGetNetworkBssList", "the WLAN manager's network list is left idle"},
    {"Wlan.WlanSetProfile", "no start-up routine switches the native route on"},
    {"Wlan.WlanDeleteProfile", "no start-up routine switches the native route on"},
    {"Wlan.WlanGetProfile", "the world's adapter stores no profile before the road"},
    {"Wlan.WlanConnect", "the WLAN layer never connects"},
    {"Wlan.WlanDisconnect", "the WLAN layer never disconnects"},
    {"Wlan.WlanSetInterface", "the WLAN layer never sets an interface"},
    {"Wlan.WlanSetProfileList", "the WLAN layer never orders the profiles"},
};

class WpsRoadFaults : public TracedRun, public ::testing::WithParamInterface<FaultRow> {};

TEST_P(WpsRoadFaults, EndsWhereItMust) {
    const FaultRow& row = GetParam();
    const std::string patch = std::string(R"({"faults": )") + row.faults + "}";
    SimRunResult r = RunWpsRoad(patch, "", "");
    ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << r.transcript.Dump();
    ExpectPages(r.transcript, row.in_order, row.never);
    for (const std::string& line : row.trace) EXPECT_TRUE(Traced(trace_, line)) << line << "\n" << trace_.Dump();
}

INSTANTIATE_TEST_SUITE_P(Calls, WpsRoadFaults, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<FaultRow>& info) { return info.param.name; });

TEST(WpsRoadFaultCalls, EveryCallOfTheStackAndTheLibraryIsInTheTableOrNotReached) {
    std::vector<std::string> faults;
    for (const FaultRow& row : Table()) faults.emplace_back(row.faults);
    std::vector<std::string_view> slices(sim::SimWpsCom::kFaultCalls.begin(), sim::SimWpsCom::kFaultCalls.end());
    slices.insert(slices.end(), sim::SimWlanApi::kFaultCalls.begin(), sim::SimWlanApi::kFaultCalls.end());
    ExpectEveryCallCovered(faults, slices, kNotReached);
}

class WpsRoadNotReached : public TracedRun {};

// The calls named as not reached fail every time: the road is the one without fault.
TEST_F(WpsRoadNotReached, ChangesNothing) {
    json faults = json::array();
    for (const auto& [call, why] : kNotReached) faults.push_back({{"call", call}, {"error", 5}});
    SimRunResult r = RunWpsRoad(json{{"faults", faults}}.dump(), "", "");
    ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << r.transcript.Dump();
    EXPECT_EQ(r.transcript.PageSequence(),
              (std::vector<std::string>{"Page_Welcome", "Page_WiFi_WPS_Process", "Page_Check", "Page_End_OK"}))
        << r.transcript.Dump();
}

}  // namespace
}  // namespace wiz::autouser
