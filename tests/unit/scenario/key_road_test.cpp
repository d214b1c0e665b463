// The key road, whole runs on the simulated PC with the automatic user, in
// virtual time: one small world (one adapter near the box) and, per row, what
// differs from it; then the pages the user passes, how the connection ends
// and what the trace says. The box status reader is the tests' stand-in: a
// box that answers, unless a test says otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "autouser/sim_run.h"
#include "base/text.h"
#include "base/trace.h"
#include "box/box_status_reader.h"
#include "support/fake_modules.h"
#include "unit/scenario/key_world.h"
#include "unit/scenario/road_runner.h"

namespace wiz::autouser {
namespace {

using nlohmann::json;

constexpr const char* kKey = kKeyRoadKey;
constexpr const char* kSil = kKeySil;

json BaseWorld() { return KeyBaseWorld(); }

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

class KeyRoad : public TracedRun, public ::testing::WithParamInterface<Row> {};

// The check page reads the simulated box (it answers once the PC holds an
// address on its network, its line and the web up) unless `box` stands in
// for the program's reader; `check_settings`: lines of the override file for
// the check page.
SimRunResult RunRow(const Row& row, std::unique_ptr<box::BoxStatusReader> box = nullptr,
                    const std::string& check_settings = "") {
    json world = BaseWorld();
    std::string sil = "[TFormWZ]\n{stStrings}\nActive_Tracer=yes\n";
    if (*row.settings) sil += std::string("[TDM_WiFi_Mgr_NG]\n{stStrings}\n") + row.settings + "\n";
    if (!check_settings.empty()) sil += "[TFm_Check]\n{stStrings}\n" + check_settings + "\n";
    world["files"][kSil] = sil;
    RoadRun run;
    run.world_text = world.dump();
    run.patch = row.patch;
    run.script = row.script;
    run.arguments = row.arguments;
    run.box = std::move(box);
    return RunRoad(std::move(run));
}

bool Shown(const std::vector<std::string>& pages, const std::string& page) {
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

TEST_P(KeyRoad, PagesConnectionAndTrace) {
    const Row& row = GetParam();
    SimRunResult r = RunRow(row);
    const Transcript& t = r.transcript;
    ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << t.Dump();

    ExpectPages(t, row.in_order, row.never);
    for (const std::string& line : row.trace) EXPECT_TRUE(Traced(trace_, line)) << line << "\n" << trace_.Dump();
    EXPECT_EQ(t.Mentions("window", "frame 2"), row.dialer_failed) << t.Dump();
    // The key never reaches the trace nor the transcript.
    EXPECT_FALSE(Traced(trace_, kKey));
    EXPECT_EQ(t.Dump().find(kKey), std::string::npos);
}

const std::vector<std::string> kErrorPages = {"Page_WiFi_Cx_Error", "Page_WiFi_SSID_Error", "Page_WiFi2Eth_Error",
                                              "Page_WiFi_Device_Error"};
const std::vector<std::string> kConnected = {"Page_Welcome", "Page_WiFi_DataWep", "Page_Check", "Page_End_OK"};

INSTANTIATE_TEST_SUITE_P(
    Worlds, KeyRoad,
    ::testing::Values(
        Row{"OneAdapterOneBoxNetwork",
            "",
            "",
            "",
            {},
            kConnected,
            {"Page_WiFi_Device_Selector", "Page_WiFi_APSelector", "Page_WiFi2Eth_Error", "Page_WiFi_Cx_Error"},
            // No WPS stack registered: the push-button road is off from the start.
            {"JumpStartMode = False", "Default AP Found = Pellbox_1A2B", "DHCP OK"},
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
            {"Page_Welcome", "Page_WiFi_Device_Selector", "Page_WiFi_DataWep", "Page_Check", "Page_End_OK"},
            kErrorPages,
            {"DHCP OK"},
            false},
        // The user picks the second adapter, the only one near the box, and
        // waits on the key page past the periodic device refresh (tick 23):
        // the connection uses the adapter picked.
        Row{"TheAdapterPickedOutlivesTheDeviceRefresh",
            R"({"user": {"adapter": "Atheros"},
                "wifi": {"adapters": [{"name": "Intel(R) PRO/Wireless 2200BG", "sees": ["Voisin"]},
                                      {"name": "Atheros AR5007"}]}})",
            "",
            "when page Page_WiFi_DataWep shows do wait 30000; autopilot on\n",
            {},
            {"Page_Welcome", "Page_WiFi_Device_Selector", "Page_WiFi_DataWep", "Page_Check", "Page_End_OK"},
            kErrorPages,
            {"Selected WiFi device kept = Atheros AR5007", "DHCP OK"},
            false},
        Row{"TwoBoxNetworksListed",
            R"({"wifi": {"networks": [
                 {"ssid": "pellbox_9F9F", "key": "autre-cle-pellbox", "box": true},
                 {"ssid": "Pellbox_1A2B", "key": "Cle-Pellbox-2011", "box": true, "dhcp": {"delay_ms": 3000}}]}})",
            "",
            "",
            {},
            {"Page_Welcome", "Page_WiFi_APSelector", "Page_WiFi_DataWep", "Page_Check", "Page_End_OK"},
            kErrorPages,
            {"DHCP OK"},
            false},
        // The WPS server class is registered, so the push-button mode starts on; the
        // wireless service runs, but the world lists no network adapter whose driver
        // passes the date check, so the adapter page takes the key road in the same
        // entry and leaves the mode off.
        Row{"WpsServerRegisteredTwoBoxNetworks",
            R"({"registry": {"HKCR\\CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}": {}},
                "services": [{"key_name": "WZCSVC", "state": "running"}],
                "wifi": {"networks": [
                 {"ssid": "pellbox_9F9F", "key": "autre-cle-pellbox", "box": true},
                 {"ssid": "Pellbox_1A2B", "key": "Cle-Pellbox-2011", "box": true, "dhcp": {"delay_ms": 3000}}]}})",
            "",
            "",
            {},
            {"Page_Welcome", "Page_WiFi_APSelector", "Page_WiFi_DataWep", "Page_Check", "Page_End_OK"},
            {"Page_WiFi_WPS_Process", "Page_WiFi_Cx_Error", "Page_WiFi_SSID_Error", "Page_WiFi2Eth_Error",
             "Page_WiFi_Device_Error"},
            {"JumpStartMode = True", "JumpStartMode off : the key road is taken", "DHCP OK"},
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
            {"Page_Welcome", "Page_WiFi_APSelector", "Page_WiFi_DataWep", "Page_Check", "Page_End_OK"},
            kErrorPages,
            {"Default AP Found = Voisin"},
            false}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Every call of the Wi-Fi library fails in turn (every time it is made): the
// road ends where the failure leads, with its trace line, never hangs.
struct FailingCall {
    const char* call;
    const char* ends_on;  // the page the road leads to (the end page: the check passed)
    const char* trace;    // a text of the trace ("" = the failure only changes the road)
};

class KeyRoadFaults : public TracedRun {};

TEST_F(KeyRoadFaults, EachLibraryCallFailingInTurn) {
    const FailingCall cases[] = {
        {"SetLibraryOption", "Page_End_OK", ""},
        {"GetLibraryOption", "Page_End_OK", ""},
        {"IsDirectWIFI", "Page_End_OK", ""},
        {"IsNativeWIFI", "Page_End_OK", ""},
        {"GetWIFIManagerVersion", "Page_End_OK", ""},
        {"GetWIFIServiceStatus", "Page_End_OK", ""},
        {"SetWIFIServiceStatus", "Page_End_OK", ""},
        {"EnumerateAdapters", "Page_WiFi2Eth_Error", "ERROR : EnumerateAdapters"},
        {"GetAdapterName", "Page_WiFi2Eth_Error", "ERROR : GetAdapterName"},
        {"GetAdapterGUID", "Page_End_OK", ""},
        {"GetAdapterIPInfo", "Page_End_OK", "ERROR : GetAdapterIPInfo"},
        {"GetAdapterCurrentIPInfo", "Page_WiFi2Eth_Error", "DHCP None"},
        {"EnumerateAvailableNetworks", "Page_WiFi_SSID_Error", "ERROR : EnumerateAvailableNetworks : #"},
        {"GetAvailableNetworkName", "Page_WiFi_SSID_Error", "ERROR : GetAvailableNetworkName - Index = "},
        {"GetCurrentNetworkName", "Page_WiFi2Eth_Error", "DHCP None"},
        {"EnumerateProfiles", "Page_WiFi2Eth_Error", "DHCP Error"},
        {"GetProfileName", "Page_End_OK", ""},
        {"LoadTmpProfileFromString", "Page_WiFi2Eth_Error", "ERROR CRITIQUE : Cannot assigned Profile Hanlde, error #"},
        {"SetTmpProfileOption", "Page_End_OK", ""},
        {"SetTmpProfileToAdapter", "Page_WiFi2Eth_Error", "ERROR CRITIQUE : Cannot apply this profile, error #"},
        {"FreeTmpProfile", "Page_End_OK", ""},
        {"ConnectToNetwork", "Page_WiFi2Eth_Error", "Error : ConnectToNetwork = #"},
        {"DisconnectFromNetwork", "Page_End_OK", ""},
        {"FreeAllResources", "Page_End_OK", ""},
    };
    for (const FailingCall& c : cases) {
        SCOPED_TRACE(c.call);
        trace_.lines.clear();
        std::string patch = std::string(R"({"faults": [{"call": "WiFi.)") + c.call + R"(", "error": 5}]})";
        Row row{c.call, patch.c_str(), "", "", {}, {}, {}, {}, false};
        SimRunResult r = RunRow(row);
        ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << r.transcript.Dump();
        EXPECT_TRUE(Shown(r.transcript.PageSequence(), c.ends_on)) << r.transcript.Dump();
        if (std::string(c.ends_on) != "Page_End_OK") {
            EXPECT_FALSE(Shown(r.transcript.PageSequence(), "Page_Check")) << r.transcript.Dump();
        }
        if (*c.trace) {
            EXPECT_TRUE(Traced(trace_, c.trace)) << trace_.Dump();
        }
    }
}

// A wrong key: while the failed connection's window waits for OK, the user
// presses Next on the main window. Nothing starts a second connection in the
// open window: the click is refused, OK closes the window, and the
// Wi-Fi-to-Ethernet page comes once.
TEST_F(KeyRoadFaults, NextWhileTheFailedConnectionWaitsForOkIsRefused) {
    Row row{"next during the failure",
            R"({"user": {"wifi_key": "Cle-Pellbox-2012"}})",
            "DHCPTimer_Sec=5",
            "when window FrmDialer shows do wait 8000; click BNext\n",
            {},
            {},
            {},
            {},
            true};
    SimRunResult r = RunRow(row);
    const Transcript& t = r.transcript;
    ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << t.Dump();
    const std::vector<std::string> pages = t.PageSequence();
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "Page_WiFi2Eth_Error"), 1) << t.Dump();
    std::size_t dialers = 0;
    for (const Event& e : t.OfKind("form_shown")) dialers += e.Text("name") == "FrmDialer" ? 1 : 0;
    EXPECT_EQ(dialers, 1u) << t.Dump();
    std::string script_click;  // how the script's click went
    for (const Event& e : t.OfKind("user"))
        if (e.Text("by") == "script" && e.Text("action") == "click BNext") script_click = e.Text("refused");
    EXPECT_EQ(script_click, "disabled") << t.Dump();
    EXPECT_FALSE(Traced(trace_, "Process Stopped by User !!")) << trace_.Dump();
    EXPECT_TRUE(Traced(trace_, "DHCP None")) << trace_.Dump();
}

// The key road to the end of the program: the check passes, the end page,
// "Quitter", and the finishing actions on the PC, in that order.
class KeyRoadEnd : public TracedRun {
protected:
    // The index of the first event of that kind whose field holds the text, -1 if none.
    static std::ptrdiff_t IndexOf(const Transcript& t, const std::string& kind, const std::string& field,
                                  const std::string& text) {
        const std::vector<Event>& events = t.Events();
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i].kind == kind && events[i].Text(field) == text) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
};

TEST_F(KeyRoadEnd, EndsWithTheFinishingActions) {
    constexpr const char* kDesktop = "C:\\Documents and Settings\\Jean\\Bureau";
    const std::string shortcut = std::string(kDesktop) + "\\Reprendre l'installation de la Pellbox THD.lnk";
    json patch;
    patch["registry"]["HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"] = {
        {"Desktop", kDesktop}};
    patch["files"][shortcut] = "shortcut";
    patch["files"]["C:\\Program Files\\Pellbox\\AssistantXB\\AssistantXB_Netgear.exe"] = "MZ";
    const std::string patch_text = patch.dump();
    SimRunResult r = RunRow(Row{"end", patch_text.c_str(), "", "", {}, {}, {}, {}, false});
    const Transcript& t = r.transcript;
    ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << t.Dump();
    std::vector<std::string> pages = t.PageSequence();
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(pages.end() - 2, pages.end()),
              (std::vector<std::string>{"Page_Check", "Page_End_OK"}))
        << t.Dump();
    EXPECT_TRUE(t.Mentions("wait_shown", "Attente de l'établissement de la liaison WiFi")) << t.Dump();
    // The check page shows first as it prepares itself: Next hidden, Cancel shown.
    std::vector<std::string> check_pages;
    for (const Event& e : t.OfKind("page"))
        if (e.Text("name") == "Page_Check") check_pages.push_back(FormatText(e));
    ASSERT_EQ(check_pages.size(), 1u) << t.Dump();
    EXPECT_NE(check_pages[0].find(" buttons=[Cancel] cancel=Annuler"), std::string::npos) << check_pages[0];

    const std::ptrdiff_t quit = IndexOf(t, "user", "action", "click BCancel");
    const std::ptrdiff_t start_page = IndexOf(t, "registry_set", "name", "Start Page");
    const std::ptrdiff_t shortcut_gone = IndexOf(t, "file_delete", "path", shortcut);
    const std::ptrdiff_t assistant = IndexOf(
        t, "program_started", "program", "C:\\Program Files\\Pellbox\\WiFi\\../AssistantXB/AssistantXB_Netgear.exe");
    ASSERT_GE(quit, 0) << t.Dump();
    ASSERT_GE(start_page, 0) << t.Dump();
    ASSERT_GE(shortcut_gone, 0) << t.Dump();
    ASSERT_GE(assistant, 0) << t.Dump();
    EXPECT_LT(quit, start_page);
    EXPECT_LT(start_page, shortcut_gone);
    EXPECT_LT(shortcut_gone, assistant);
    EXPECT_EQ(t.Events()[start_page].Text("value"), "http://portail.pellbox.example/");
    EXPECT_TRUE(ContainsText(t.Events()[start_page].Text("key"), "Internet Explorer\\Main")) << t.Dump();
    EXPECT_EQ(t.Events()[assistant].Text("arguments"), "-r");
    EXPECT_NE(FormatText(t.Events().back()).find("end exit=0 "), std::string::npos) << t.Dump();
    // The Wi-Fi manager exists and did not ask for the tray agent.
    EXPECT_TRUE(Traced(trace_, "No need to Launch Skylet")) << trace_.Dump();
    EXPECT_EQ(IndexOf(t, "program_started", "program", "C:\\Program Files\\Pellbox\\WiFi\\Skylet.exe"), -1);
}

// The Wi-Fi wait of the check page, while the box stays silent: it lasts the
// XP delay of the page's settings, 10 s when that is not a number; then the
// box step fails and the user quits.
TEST_F(KeyRoadEnd, WiFiWaitLastsTheSettingOrTenSeconds) {
    struct Case {
        const char* setting;  // "" = the shipped value
        std::uint64_t wait_ms;
    };
    for (const Case& k : {Case{"", 10000}, Case{"3", 3000}, Case{"abc", 10000}}) {
        SCOPED_TRACE(k.setting);
        trace_.lines.clear();
        const std::string settings = *k.setting ? std::string("Param_Delay_Wait4WiFi_XP_Sec=") + k.setting : "";
        SimRunResult r = RunRow(Row{"wait", "", "", "", {}, {}, {}, {}, false},
                                std::make_unique<test::FakeBoxReader>(false), settings);
        const Transcript& t = r.transcript;
        ASSERT_EQ(r.status, kRunEnded) << r.reason << "\n" << t.Dump();
        const std::vector<Event>& events = t.Events();
        std::ptrdiff_t shown = -1;
        for (std::size_t i = 0; i < events.size() && shown < 0; ++i)
            if (events[i].kind == "wait_shown" && ContainsText(events[i].Text("text"), "liaison WiFi"))
                shown = static_cast<std::ptrdiff_t>(i);
        ASSERT_GE(shown, 0) << t.Dump();
        auto closed =
            std::find_if(events.begin() + shown, events.end(), [](const Event& e) { return e.kind == "wait_closed"; });
        ASSERT_NE(closed, events.end()) << t.Dump();
        EXPECT_EQ(closed->ms - events[shown].ms, k.wait_ms) << t.Dump();
        EXPECT_TRUE(t.Mentions("dialog", "quitter l'application")) << t.Dump();
        EXPECT_FALSE(Shown(t.PageSequence(), "Page_End_OK"));
    }
}

}  // namespace
}  // namespace wiz::autouser
