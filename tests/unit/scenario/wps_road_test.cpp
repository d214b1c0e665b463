// The push-button road, whole runs on the simulated PC with the automatic
// user, in virtual time: the WPS stack registered, one adapter whose driver
// passes the date check, the box's WPS network; per row, what differs from
// it, the pages the user passes and what the trace says.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "autouser/sim_run.h"
#include "base/trace.h"
#include "unit/scenario/road_runner.h"

namespace wiz::autouser {
namespace {

using nlohmann::json;

constexpr const char* kKey = "7F3A9C21B8E4D6";
constexpr const char* kSil = "C:\\Program Files\\Pellbox\\WiFi\\wizconnect.sil";

// XP SP2, the stack registered, the box's WPS network; tracing on. The
// button is pressed 30 s after the registration starts.
json BaseWorld() {
    return json::parse(R"({
      "os": { "platform": "nt", "major": 5, "minor": 1, "build": 2600, "service_pack": "Service Pack 2" },
      "user": { "administrator": true, "network": "Pellbox_1A2B" },
      "program": { "path": "C:\\Program Files\\Pellbox\\WiFi\\wizconnect.exe" },
      "environment": { "APPDATA": "C:\\Documents and Settings\\Jean\\Application Data" },
      "registry": { "HKLM\\Software\\Pellbox\\Trace": { "DispatcherPath": "C:\\Trace\\dispatcher.exe" } },
      "files": { "C:\\Trace\\dispatcher.exe": "MZ" },
      "services": [ { "key_name": "WZCSVC", "display_name": "Configuration automatique sans fil", "state": "running" } ],
      "devices": [ { "instance_id": "USB\\VID_0846&PID_4240\\1", "description": "SAGEM Wi-Fi 11g USB Adapter",
                     "driver_date": "3-14-2006" } ],
      "wifi": {
        "adapters": [ { "name": "SAGEM Wi-Fi 11g USB Adapter", "guid": "{5B1E2A47-9C3D-4F60-8A21-7D4E0C9B3F18}" } ],
        "networks": [
          { "ssid": "Pellbox_1A2B", "security": "wpa", "key": "7F3A9C21B8E4D6", "box": true, "wps": true,
            "dhcp": { "delay_ms": 3000 } },
          { "ssid": "Voisin", "security": "wpa", "key": "voisin-voisin" }
        ]
      },
      "wps": { "button_after_ms": 30000 }
    })");
}

struct Row {
    const char* name;
    const char* patch;     // JSON merged into the base world ("" = none)
    const char* settings;  // lines of the override file after "[TFm_WiFi_WPS_Process]" ("" = none)
    const char* script;    // a user script ("" = the autopilot alone)
    std::vector<std::string> in_order;  // pages shown, in this order
    std::vector<std::string> never;     // pages never shown
    std::vector<std::string> trace;     // texts some trace line holds
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class WpsRoad : public TracedRun, public ::testing::WithParamInterface<Row> {};

SimRunResult RunRow(const Row& row) {
    json world = BaseWorld();
    std::string sil = "[TFormWZ]\n{stStrings}\nActive_Tracer=yes\n";
    if (*row.settings) sil += std::string("[TFm_WiFi_WPS_Process]\n{stStrings}\n") + row.settings + "\n";
    world["files"][kSil] = sil;
    RoadRun run;
    run.world_text = world.dump();
    run.patch = row.patch;
    run.script = row.script;
    return RunRoad(std::move(run));
}

TEST_P(WpsRoad, PagesAndTrace) {
    const Row& row = GetParam();
    SimRunResult r = RunRow(row);
    const Transcript& t = r.transcript;
    ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << t.Dump();
    ExpectPages(t, row.in_order, row.never);
    for (const std::string& line : row.trace) EXPECT_TRUE(Traced(trace_, line)) << line << "\n" << trace_.Dump();
    // The key the box hands over never reaches the trace nor the transcript.
    EXPECT_FALSE(Traced(trace_, kKey));
    EXPECT_EQ(t.Dump().find(kKey), std::string::npos);
}

const std::vector<std::string> kWpsDone = {"Page_Welcome", "Page_WiFi_WPS_Process", "Page_Check", "Page_End_OK"};

INSTANTIATE_TEST_SUITE_P(
    Worlds, WpsRoad,
    ::testing::Values(Row{"ButtonPressedAtSecond30",
                          "",
                          "",
                          "",
                          kWpsDone,
                          {"Page_WiFi_DataWep", "Page_WiFi_Warning_Secu", "Page_WiFi_Device_Selector"},
                          {"Protocol SUCCESS...", "CredentialsRetrieved = True"}}),
    [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
}  // namespace wiz::autouser
