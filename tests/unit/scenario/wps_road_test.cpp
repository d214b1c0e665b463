// The push-button road, whole runs on the simulated PC with the automatic
// user, in virtual time: the WPS stack registered, one adapter whose driver
// passes the date check, the box's WPS network; per row, what differs from
// it, the pages the user passes and what the trace says.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <string>
#include <vector>

#include "autouser/sim_run.h"
#include "base/trace.h"
#include "unit/scenario/road_runner.h"
#include "unit/scenario/wps_world.h"

namespace wiz::autouser {
namespace {

struct Row {
    const char* name;
    const char* patch;     // JSON merged into the base world ("" = none)
    const char* settings;  // lines of the override file after "[TFm_WiFi_WPS_Process]" ("" = none)
    const char* script;    // a user script ("" = the autopilot alone)
    std::vector<std::string> in_order;  // pages shown, in this order
    std::vector<std::string> never;     // pages never shown
    std::vector<std::string> trace;     // texts some trace line holds
    std::vector<std::pair<std::string, int>> counts = {};  // trace lines holding a text, how many
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class WpsRoad : public TracedRun, public ::testing::WithParamInterface<Row> {};

SimRunResult RunRow(const Row& row) { return RunWpsRoad(row.patch, row.settings, row.script); }

TEST_P(WpsRoad, PagesAndTrace) {
    const Row& row = GetParam();
    SimRunResult r = RunRow(row);
    const Transcript& t = r.transcript;
    ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << t.Dump();
    ExpectPages(t, row.in_order, row.never);
    for (const std::string& line : row.trace) EXPECT_TRUE(Traced(trace_, line)) << line << "\n" << trace_.Dump();
    for (const auto& [text, count] : row.counts) {
        const auto lines = std::count_if(trace_.lines.begin(), trace_.lines.end(),
                                         [&](const TraceLine& l) { return l.text.find(text) != std::string::npos; });
        EXPECT_EQ(lines, count) << text;
    }
    // The key the box hands over never reaches the trace nor the transcript.
    EXPECT_FALSE(Traced(trace_, kWpsKey));
    EXPECT_EQ(t.Dump().find(kWpsKey), std::string::npos);
}

const std::vector<std::string> kWpsDone = {"Page_Welcome", "Page_WiFi_WPS_Process", "Page_Check", "Page_End_OK"};
const std::vector<std::string> kWpsFailed = {"Page_Welcome", "Page_WiFi_WPS_Process", "Page_WiFi_Warning_Secu"};
// Two box networks offering WPS: the network page lists them and the user
// takes the one of the world's user.
constexpr const char* kTwoBoxNetworks = R"("networks": [
    { "ssid": "Pellbox_9F9F", "security": "wpa", "key": "autre-cle-pellbox", "box": true, "wps": true },
    { "ssid": "Pellbox_1A2B", "security": "wpa", "key": "7F3A9C21B8E4D6", "box": true, "wps": true,
      "dhcp": { "delay_ms": 3000 } } ])";

std::string TwoBoxNetworks(const std::string& rest) {
    return std::string(R"({"wifi": {)") + kTwoBoxNetworks + "}" + rest + "}";
}

const std::string kXpTwoNetworks = TwoBoxNetworks("");
const std::string kVistaTwoNetworks = TwoBoxNetworks(R"(,
    "os": { "major": 6, "minor": 0, "build": 6002, "service_pack": "Service Pack 2" },
    "services": [ { "key_name": "WLANSVC", "display_name": "Configuration automatique WLAN", "state": "running" } ],
    "devices": [ { "instance_id": "USB\\VID_0846&PID_4240\\1", "description": "SAGEM Wi-Fi 11g USB Adapter",
                   "driver_date": "12-1-2006" } ])");

INSTANTIATE_TEST_SUITE_P(
    Worlds, WpsRoad,
    ::testing::Values(
        Row{"ButtonPressedAtSecond30",
            "",
            "",
            "",
            kWpsDone,
            {"Page_WiFi_DataWep", "Page_WiFi_Warning_Secu", "Page_WiFi_Device_Selector", "Page_WiFi_APSelector"},
            {"JumpStartMode = True", "Protocol SUCCESS...", "CredentialsRetrieved = True",
             "WZC Profile [Pellbox_1A2B] Created",
             "Wireless Service Name = WZCSVC"}},
        Row{"XpTwoBoxNetworks",
            kXpTwoNetworks.c_str(),
            "",
            "",
            {"Page_Welcome", "Page_WiFi_APSelector", "Page_WiFi_WPS_Process", "Page_Check", "Page_End_OK"},
            {"Page_WiFi_DataWep", "Page_WiFi_Warning_Secu"},
            {"AP Selected = Pellbox_1A2B", "WZC Profile [Pellbox_1A2B] Created"}},
        Row{"VistaTwoBoxNetworks",
            kVistaTwoNetworks.c_str(),
            "",
            "",
            {"Page_Welcome", "Page_WiFi_APSelector", "Page_WiFi_WPS_Process", "Page_Check", "Page_End_OK"},
            {"Page_WiFi_DataWep", "Page_WiFi_Warning_Secu"},
            {"Wireless Service Name = Wlansvc", "WZC Profile [Pellbox_1A2B] Created", "Wlansvc Service Stopping..."}},
        Row{"ButtonNeverPressed",
            R"({"wps": {"button_after_ms": null}})",
            "",
            "",
            kWpsFailed,
            {"Page_Check"},
            {"...Engine Time Out"},
            {{"Protocol SUCCESS...", 0}}},
        Row{"PressedWithoutUsableKey",
            R"({"wps": {"outcome": "no_key"}})",
            "",
            "",
            kWpsFailed,
            {"Page_Check"},
            {"Protocol SUCCESS...", "CredentialsRetrieved = False"},
            {{"Profile [", 0}}},
        // "x" as the time-out gives 60 s: a press at second 90 comes too late.
        Row{"TimeOutNotANumber",
            R"({"wps": {"button_after_ms": 90000}})",
            "WPS_Registration_TimeOut_Sec=x",
            "",
            kWpsFailed,
            {"Page_Check"},
            {"Registration TimeOut (ms) = 60000", "...Engine Time Out"},
            {{"Protocol SUCCESS...", 0}}},
        Row{"WirelessServiceStopped",
            R"({"services": [{"key_name": "WZCSVC", "state": "stopped"}]})",
            "",
            "",
            {"Page_Welcome", "Page_WiFi_Svc_Error"},
            {"Page_WiFi_WPS_Process", "Page_WiFi_DataWep"},
            {"WZCSVC Service Started? = False"}},
        // Every network adapter's driver is older than the reference date: the
        // key road runs in the same entry.
        Row{"DriverOlderThanTheReference",
            R"({"devices": [{"instance_id": "USB\\VID_0846&PID_4240\\1", "description": "SAGEM Wi-Fi 11g USB Adapter",
                             "driver_date": "5-31-2004"}],
                "user": {"wifi_key": "7F3A9C21B8E4D6"}})",
            "",
            "",
            {"Page_Welcome", "Page_WiFi_DataWep", "Page_Check", "Page_End_OK"},
            {"Page_WiFi_WPS_Process", "Page_WiFi_Warning_Secu"},
            {"JumpStartMode off : the key road is taken"}},
        // Windows 7 is no push-button system for the adapter page: no driver
        // passes a check that did not run, and the failure page follows.
        Row{"Seven",
            R"({"os": {"major": 6, "minor": 1, "build": 7601, "service_pack": "Service Pack 1"},
                "services": [{"key_name": "WLANSVC", "state": "running"}]})",
            "",
            "",
            {"Page_Welcome", "Page_WiFi_Warning_Secu"},
            {"Page_WiFi_WPS_Process"},
            {},
            {{"Wireless Service Name", 0}}},
        // Previous during the registration stops its engine; the network page
        // (one network) starts a new one, which the press ends.
        Row{"PreviousDuringTheRegistration",
            "",
            "",
            "when page Page_WiFi_WPS_Process shows 1st time do wait 10000; click BPrev\n",
            kWpsDone,
            {"Page_WiFi_Warning_Secu"},
            {},
            {{"Starting Engine...", 2}, {"Stoping Engine...", 2}, {"Protocol SUCCESS...", 1}}},
        Row{"CancelDuringTheRegistration",
            "",
            "",
            "when page Page_WiFi_WPS_Process shows do wait 10000; click BCancel\n",
            {"Page_Welcome", "Page_WiFi_WPS_Process"},
            {"Page_Check", "Page_WiFi_Warning_Secu"},
            {},
            {{"Stoping Engine...", 1}, {"Protocol SUCCESS...", 0}}},
        // The user presses the box's button at second 20 of the registration.
        Row{"ButtonPressedByTheUser",
            R"({"wps": {"button_after_ms": null}})",
            "",
            "when page Page_WiFi_WPS_Process shows do wait 20000; button\n",
            kWpsDone,
            {"Page_WiFi_Warning_Secu"},
            {"Protocol SUCCESS..."}},
        // "Recommencer" after a time-out: the welcome page again, on the
        // push-button road; the second attempt times out too and the user
        // then goes on with the key.
        Row{"RestartAfterTimeOut",
            R"({"wps": {"button_after_ms": null}, "user": {"wifi_key": "7F3A9C21B8E4D6"}})",
            "",
            "when page Page_WiFi_Warning_Secu shows 1st time do click BRestartEasyWiFi\n",
            {"Page_Welcome", "Page_WiFi_WPS_Process", "Page_WiFi_Warning_Secu", "Page_Welcome",
             "Page_WiFi_WPS_Process", "Page_WiFi_Warning_Secu", "Page_WiFi_DataWep"},
            {},
            {"NetDevice to Refresh = SAGEM Wi-Fi 11g USB Adapter"},
            {{"Starting Engine...", 2}}}),
    [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
}  // namespace wiz::autouser
