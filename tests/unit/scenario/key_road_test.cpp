// The key road, whole runs on the simulated PC with the automatic user, in
// virtual time: one small world (one adapter near the box) and, per row, what
// differs from it; then the pages the user passes, how the connection ends
// and what the trace says.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "autouser/sim_run.h"
#include "base/trace.h"
#include "support/sim_wizard.h"

namespace wiz::autouser {
namespace {

using nlohmann::json;

constexpr const char* kKey = "Cle-Pellbox-2011";
constexpr const char* kSil = "C:\\Program Files\\Pellbox\\WiFi\\wizconnect.sil";

// XP SP2, one adapter, the box's WPA network and a neighbour's; tracing on.
json BaseWorld() {
    return json::parse(R"({
      "os": { "platform": "nt", "major": 5, "minor": 1, "build": 2600, "service_pack": "Service Pack 2" },
      "user": { "wifi_key": "Cle-Pellbox-2011", "network": "Pellbox_1A2B" },
      "program": { "path": "C:\\Program Files\\Pellbox\\WiFi\\wizconnect.exe" },
      "environment": { "APPDATA": "C:\\Documents and Settings\\Jean\\Application Data" },
      "registry": { "HKLM\\Software\\Pellbox\\Trace": { "DispatcherPath": "C:\\Trace\\dispatcher.exe" } },
      "files": { "C:\\Trace\\dispatcher.exe": "MZ" },
      "wifi": {
        "adapters": [ { "name": "Intel(R) PRO/Wireless 2200BG" } ],
        "networks": [
          { "ssid": "Pellbox_1A2B", "security": "wpa", "key": "Cle-Pellbox-2011", "box": true,
            "dhcp": { "delay_ms": 3000 } },
          { "ssid": "Voisin", "security": "wpa", "key": "voisin-voisin" }
        ]
      }
    })");
}

struct Row {
    const char* name;
    const char* patch;     // JSON merged into the base world ("" = none)
    const char* settings;  // lines of the override file after "[TDM_WiFi_Mgr_NG]" ("" = none)
    const char* script;    // a user script ("" = the autopilot alone)
    std::vector<std::string> arguments;
    std::vector<std::string> in_order;  // pages shown, in this order
    std::vector<std::string> never;     // pages never shown
    std::vector<std::string> trace;     // texts some trace line holds
    bool dialer_failed;                 // the progress window showed the failure picture
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Runs keep their trace lines here.
class TracedRun : public ::testing::Test {
protected:
    TracedRun() {
        test::ResetGlobals();
        TraceLog::AddSink(&trace_);
    }
    ~TracedRun() override {
        TraceLog::RemoveSink(&trace_);
        TraceLog::SetEnabled(false);
        test::ResetGlobals();
    }
    MemoryTraceSink trace_;
};

class KeyRoad : public TracedRun, public ::testing::WithParamInterface<Row> {};

SimRunResult RunRow(const Row& row) {
    json world = BaseWorld();
    if (*row.patch) world.merge_patch(json::parse(row.patch));
    std::string sil = "[TFormWZ]\n{stStrings}\nActive_Tracer=yes\n";
    if (*row.settings) sil += std::string("[TDM_WiFi_Mgr_NG]\n{stStrings}\n") + row.settings + "\n";
    world["files"][kSil] = sil;
    SimRunOptions o;
    o.world_text = world.dump();
    o.script_text = row.script;
    o.extra_arguments = row.arguments;
    return RunOnWorld(o);
}

// Some trace line holds the text.
bool Traced(const MemoryTraceSink& sink, const std::string& text) {
    return std::any_of(sink.lines.begin(), sink.lines.end(),
                       [&](const TraceLine& l) { return l.text.find(text) != std::string::npos; });
}

bool Shown(const std::vector<std::string>& pages, const std::string& page) {
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

TEST_P(KeyRoad, PagesConnectionAndTrace) {
    const Row& row = GetParam();
    SimRunResult r = RunRow(row);
    const Transcript& t = r.transcript;
    ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << t.Dump();

    std::vector<std::string> pages = t.PageSequence();
    std::size_t at = 0;
    for (const std::string& p : pages)
        if (at < row.in_order.size() && p == row.in_order[at]) ++at;
    EXPECT_EQ(at, row.in_order.size()) << "missing or out of order: "
                                       << (at < row.in_order.size() ? row.in_order[at] : "") << "\n"
                                       << t.Dump();
    for (const std::string& p : row.never) EXPECT_FALSE(Shown(pages, p)) << p << "\n" << t.Dump();
    for (const std::string& line : row.trace) EXPECT_TRUE(Traced(trace_, line)) << line << "\n" << trace_.Dump();
    EXPECT_EQ(t.Mentions("window", "frame 2"), row.dialer_failed) << t.Dump();
    // The key never reaches the trace nor the transcript.
    EXPECT_FALSE(Traced(trace_, kKey));
    EXPECT_EQ(t.Dump().find(kKey), std::string::npos);
}

const std::vector<std::string> kErrorPages = {"Page_WiFi_Cx_Error", "Page_WiFi_SSID_Error", "Page_WiFi2Eth_Error",
                                              "Page_WiFi_Device_Error"};
const std::vector<std::string> kConnected = {"Page_Welcome", "Page_WiFi_DataWep", "Page_Check"};

INSTANTIATE_TEST_SUITE_P(
    Worlds, KeyRoad,
    ::testing::Values(Row{"OneAdapterOneBoxNetwork",
                          "",
                          "",
                          "",
                          {},
                          kConnected,
                          {"Page_WiFi_Device_Selector", "Page_WiFi_APSelector", "Page_WiFi2Eth_Error",
                           "Page_WiFi_Cx_Error"},
                          {"Default AP Found = Pellbox_1A2B", "DHCP OK"},
                          false},
                      Row{"TwoAdaptersOneIsTheDongle",
                          R"({"wifi": {"adapters": [{"name": "Intel(R) PRO/Wireless 2200BG"},
                                      {"name": "Wi-Fi Wireless LAN USB Adapter #2"}]}})",
                          "",
                          "",
                          {},
                          kConnected,
                          {"Page_WiFi_Device_Selector", "Page_WiFi2Eth_Error"},
                          {"DHCP OK"},
                          false},
                      Row{"TwoAdaptersNoDongle",
                          R"({"user": {"adapter": "Atheros"},
                "wifi": {"adapters": [{"name": "Intel(R) PRO/Wireless 2200BG"}, {"name": "Atheros AR5007"}]}})",
                          "",
                          "",
                          {},
                          {"Page_Welcome", "Page_WiFi_Device_Selector", "Page_WiFi_DataWep", "Page_Check"},
                          kErrorPages,
                          {"DHCP OK"},
                          false},
                      Row{"TwoBoxNetworksListed",
                          R"({"wifi": {"networks": [
                 {"ssid": "pellbox_9F9F", "key": "autre-cle-pellbox", "box": true},
                 {"ssid": "Pellbox_1A2B", "key": "Cle-Pellbox-2011", "box": true, "dhcp": {"delay_ms": 3000}}]}})",
                          "",
                          "",
                          {},
                          {"Page_Welcome", "Page_WiFi_APSelector", "Page_WiFi_DataWep", "Page_Check"},
                          kErrorPages,
                          {"DHCP OK"},
                          false},
                      Row{"NoBoxNetwork",
                          R"({"wifi": {"networks": [{"ssid": "Voisin", "key": "voisin-voisin"}]}})",
                          "",
                          "",
                          {},
                          {"Page_Welcome", "Page_WiFi_SSID_Error"},
                          {"Page_WiFi_DataWep", "Page_Check"},
                          {},
                          false},
                      Row{"NoAdapter",
                          R"({"wifi": {"adapters": []}})",
                          "",
                          "",
                          {},
                          {"Page_Welcome", "Page_WiFi2Eth_Error"},
                          {"Page_WiFi_DataWep", "Page_Check", "Page_WiFi_Device_Error"},
                          {},
                          false},
                      Row{"NoAdapterNoEthernetKit",
                          R"({"wifi": {"adapters": []}, "kit": {"3000": "0"}})",
                          "",
                          "",
                          {},
                          {"Page_Welcome", "Page_WiFi_Device_Error"},
                          {"Page_WiFi_DataWep", "Page_Check", "Page_WiFi2Eth_Error"},
                          {},
                          false},
                      Row{"WrongKey",
                          R"({"user": {"wifi_key": "Cle-Pellbox-2012"}})",
                          "",
                          "",
                          {},
                          {"Page_Welcome", "Page_WiFi_DataWep", "Page_WiFi2Eth_Error"},
                          {"Page_Check"},
                          {"DHCP None"},
                          true},
                      Row{"WrongKeyNoEthernetKit",
                          R"({"user": {"wifi_key": "Cle-Pellbox-2012"}, "kit": {"3000": "0"}})",
                          "",
                          "",
                          {},
                          {"Page_Welcome", "Page_WiFi_DataWep", "Page_WiFi_Cx_Error"},
                          {"Page_Check", "Page_WiFi2Eth_Error"},
                          {"DHCP None"},
                          true},
                      Row{"LinkLocalAddress",
                          R"({"wifi": {"networks": [{"ssid": "Pellbox_1A2B", "key": "Cle-Pellbox-2011", "box": true,
                                       "dhcp": "link-local"}]}})",
                          "",
                          "",
                          {},
                          {"Page_Welcome", "Page_WiFi_DataWep", "Page_WiFi2Eth_Error"},
                          {"Page_Check"},
                          {"DHCP None"},  // a link-local address is no connection: the wait runs to its end
                          true},
                      Row{"UserStopsTheConnection",
                          "",
                          "",
                          "when window FrmDialer shows do wait 2000; click Dialer_BCancel\n",
                          {},
                          {"Page_Welcome", "Page_WiFi_DataWep", "Page_WiFi2Eth_Error"},
                          {"Page_Check"},
                          {"Process Stopped by User !!"},
                          false},
                      Row{"AddressWaitNotANumber",
                          R"({"user": {"wifi_key": "Cle-Pellbox-2012"}})",
                          "DHCPTimer_Sec=abc",
                          "",
                          {},
                          {"Page_Welcome", "Page_WiFi_DataWep", "Page_WiFi2Eth_Error"},
                          {"Page_Check"},
                          {"DHCP None"},
                          true},
                      Row{"NoAddressWait",
                          "",
                          "DHCPTimer_Sec=0",
                          "",
                          {},
                          {"Page_Welcome", "Page_WiFi_DataWep", "Page_WiFi2Eth_Error"},
                          {"Page_Check"},
                          {"DHCP None"},
                          true},
                      Row{"WepMode",
                          R"({"user": {"wifi_key": "ABCDEF1234567", "network": "Pellbox_1A2B_WEP"},
                "wifi": {"networks": [
                  {"ssid": "Pellbox_1A2B", "key": "Cle-Pellbox-2011", "box": true},
                  {"ssid": "Pellbox_1A2B_WEP", "security": "wep", "key": "ABCDEF1234567", "box": true,
                   "dhcp": {"delay_ms": 2000}}]}})",
                          "",
                          "",
                          {"-WEP"},
                          kConnected,
                          {"Page_WiFi_APSelector", "Page_WiFi2Eth_Error", "Page_WiFi_Cx_Error"},
                          {"Default AP Found = Pellbox_1A2B_WEP"},
                          false},
                      Row{"WebTestSiteAnswers",
                          "",
                          "Param_DHCP_IPHelper=No",
                          "",
                          {},
                          kConnected,
                          kErrorPages,
                          {"Start GET HTTP...", "DHCP OK"},
                          false},
                      Row{"WebTestSiteDown",
                          R"({"box": {"internet": false}})",
                          "Param_DHCP_IPHelper=No\nDHCPTimer_Sec=20",
                          "",
                          {},
                          {"Page_Welcome", "Page_WiFi_DataWep", "Page_WiFi2Eth_Error"},
                          {"Page_Check"},
                          {"Start GET HTTP..."},
                          true},
                      Row{"TestModeListsEveryNetwork",
                          R"({"user": {"network": "Pellbox_1A2B"}})",
                          "",
                          "",
                          {"-t"},
                          {"Page_Welcome", "Page_WiFi_APSelector", "Page_WiFi_DataWep", "Page_Check"},
                          kErrorPages,
                          {"Default AP Found = Voisin"},
                          false}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Every call of the Wi-Fi library fails in turn (every time it is made): the
// road ends where the failure leads, with its trace line, never hangs.
struct FailingCall {
    const char* call;
    const char* ends_on;  // the page the road leads to
    const char* trace;    // a text of the trace ("" = the failure only changes the road)
};

class KeyRoadFaults : public TracedRun {};

TEST_F(KeyRoadFaults, EachLibraryCallFailingInTurn) {
    const FailingCall cases[] = {
        {"SetLibraryOption", "Page_Check", ""},
        {"GetLibraryOption", "Page_Check", ""},
        {"IsDirectWIFI", "Page_Check", ""},
        {"IsNativeWIFI", "Page_Check", ""},
        {"GetWIFIManagerVersion", "Page_Check", ""},
        {"GetWIFIServiceStatus", "Page_Check", ""},
        {"SetWIFIServiceStatus", "Page_Check", ""},
        {"EnumerateAdapters", "Page_WiFi2Eth_Error", "ERROR : EnumerateAdapters"},
        {"GetAdapterName", "Page_WiFi2Eth_Error", "ERROR : GetAdapterName"},
        {"GetAdapterGUID", "Page_Check", ""},
        {"GetAdapterIPInfo", "Page_Check", "ERROR : GetAdapterIPInfo"},
        {"GetAdapterCurrentIPInfo", "Page_WiFi2Eth_Error", "DHCP None"},
        {"EnumerateAvailableNetworks", "Page_WiFi_SSID_Error", "ERROR : EnumerateAvailableNetworks : #"},
        {"GetAvailableNetworkName", "Page_WiFi_SSID_Error", "ERROR : GetAvailableNetworkName - Index = "},
        {"GetCurrentNetworkName", "Page_WiFi2Eth_Error", "DHCP None"},
        {"EnumerateProfiles", "Page_WiFi2Eth_Error", "DHCP Error"},
        {"GetProfileName", "Page_Check", ""},
        {"LoadTmpProfileFromString", "Page_WiFi2Eth_Error", "ERROR CRITIQUE : Cannot assigned Profile Hanlde, error #"},
        {"SetTmpProfileOption", "Page_Check", ""},
        {"SetTmpProfileToAdapter", "Page_WiFi2Eth_Error", "ERROR CRITIQUE : Cannot apply this profile, error #"},
        {"FreeTmpProfile", "Page_Check", ""},
        {"ConnectToNetwork", "Page_WiFi2Eth_Error", "Error : ConnectToNetwork = #"},
        {"DisconnectFromNetwork", "Page_Check", ""},
        {"FreeAllResources", "Page_Check", ""},
    };
    for (const FailingCall& c : cases) {
        SCOPED_TRACE(c.call);
        trace_.lines.clear();
        test::ResetGlobals();
        std::string patch = std::string(R"({"faults": [{"call": "WiFi.)") + c.call + R"(", "error": 5}]})";
        Row row{c.call, patch.c_str(), "", "", {}, {}, {}, {}, false};
        SimRunResult r = RunRow(row);
        ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << r.transcript.Dump();
        EXPECT_TRUE(Shown(r.transcript.PageSequence(), c.ends_on)) << r.transcript.Dump();
        if (std::string(c.ends_on) != "Page_Check")
            EXPECT_FALSE(Shown(r.transcript.PageSequence(), "Page_Check")) << r.transcript.Dump();
        if (*c.trace) EXPECT_TRUE(Traced(trace_, c.trace)) << trace_.Dump();
    }
}

}  // namespace
}  // namespace wiz::autouser
