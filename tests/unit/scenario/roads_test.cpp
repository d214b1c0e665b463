// Whole runs of the wizard on the example worlds with the automatic user, in
// virtual time: which pages a user passes, in which order, and how the run
// ends. A row names the pages that must come in that order (others, such as
// the selection pages, may come between) and those that must not come, and
// what the program leaves on the PC as it ends: the browser's start page, the
// resume shortcut deleted, the installation assistant started.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "autouser/pc_watch.h"
#include "base/text.h"
#include "box/box_status_reader.h"
#include "pages/page_check.h"
#include "pages/page_end_ok.h"
#include "pages/page_eth_deviceselector.h"
#include "netconfig/network_setup.h"
#include "platform/pc.h"
#include "sim/sim_pc.h"
#include "wifi/wifi_manager.h"
#include "autouser/sim_run.h"
#include "support/fake_modules.h"
#include "unit/scenario/road_runner.h"
#include "wizard/frame_manager.h"

namespace wiz::autouser {
namespace {

// The box the check page reads: a stand-in reader that answers as told.
using MakeReader = std::function<std::unique_ptr<box::BoxStatusReader>()>;

MakeReader Box(bool answers, bool line = true, bool web = true) {
    return [=] { return std::make_unique<test::FakeBoxReader>(answers, line, web); };
}

// The line is down at the first check and back at the next one (the user
// plugged the cable in again before running the test again).
struct LineBackAtSecondCheck : test::FakeBoxReader {
    bool CheckADSL() override { return ++line_checks > 1; }
    int line_checks = 0;
};

MakeReader LineBackAtSecondCheck() {
    return [] { return std::make_unique<struct LineBackAtSecondCheck>(); };
}

constexpr const char* kXpShortcut =
    "C:\\Documents and Settings\\Utilisateur\\Bureau\\Reprendre l'installation de la Pellbox THD.lnk";
constexpr const char* kSevenShortcut =
    "C:\\Users\\Utilisateur\\Desktop\\Reprendre l'installation de la Pellbox THD.lnk";
constexpr const char* kStartPage = "http://portail.pellbox.example/";
constexpr const char* kInternetSettings = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
constexpr const char* kEthernetTitle = "FIN DE LA CONFIGURATION";
constexpr const char* kWifiTitle = "FIN DE LA CONFIGURATION WIFI";
constexpr const char* kWifiText =
    "<BR><BR>Votre configuration WiFi est correctement effectuée.<BR><BR>Vous allez désormais pouvoir accéder à "
    "l'Assistant Pellbox THD pour terminer l'installation de votre Pellbox THD.<BR><BR>Cliquez sur \" Quitter \".";
constexpr const char* kEthernetText =
    "<BR><BR>Votre configuration est correctement effectuée.<BR><BR>Vous allez désormais pouvoir accéder à "
    "l'Assistant Pellbox THD pour terminer l'installation de votre Pellbox THD.<BR><BR>Cliquez sur \" Quitter \".";

// The adapter page's list as it shows the adapters' descriptions.
std::string DeviceList(const std::vector<std::string>& shown) {
    std::string list;
    for (const std::string& entry : shown)
        list += (list.empty() ? "" : "\r\n") + ("<IND x=\"20\"><LI><b>" + entry + "</LI></b>");
    return list;
}

// A value of the user's registry that the run holds at another value for a
// while and then puts back exactly as it found it.
struct HeldValue {
    const char* key;  // under HKEY_CURRENT_USER
    const char* name;
    const char* held;  // while held, as the transcript shows it: "REG_DWORD 0x00000000 (0)"
};

// A value as the transcript shows it, with its type: "REG_DWORD 0x00000001 (1)".
std::string Shown(const std::optional<platform::RegValue>& value) {
    return value ? RegTypeName(value->type) + " " + RegValueText(*value) : "(missing)";
}

// The value as it is on the PC now (nullopt: missing).
std::optional<platform::RegValue> UserValue(const std::string& path, const std::string& name) {
    platform::Registry& registry = *ThePc().registry;
    platform::RegKey key = 0;
    if (registry.OpenKey(platform::Hive::CurrentUser, path, platform::RegAccess::Read, false, &key) !=
        platform::kErrorSuccess)
        return std::nullopt;
    platform::RegValue value;
    const bool found = registry.QueryValue(key, name, &value) == platform::kErrorSuccess;
    registry.CloseKey(key);
    return found ? std::optional<platform::RegValue>(value) : std::nullopt;
}

struct Road {
    const char* name = "";
    const char* world = "";   // under examples/worlds/, or "default"
    const char* script = "";  // under examples/scripts/, or ""
    std::vector<std::string> arguments{};
    std::vector<std::string> in_order{};  // pages that must be shown, in this order
    std::vector<std::string> never{};     // pages that must not be shown
    std::string last_page{};              // the page shown last ("" = no page at all)
    std::string dialog{};                 // a text one dialog must contain ("" = no dialog at all)
    const char* patch = "";               // JSON merged into the world ("" = none)
    MakeReader box{};                     // stands in for the program's box reader (none: the simulated box is read)
    std::string check_sheet{};            // the check page's explanation when the user first acts there
    std::string end_title{};              // the end page's title and text ("" = not shown)
    std::string end_text{};
    bool start_page = false;         // the browser's start page is set as the program ends
    std::string shortcut_deleted{};  // the resume shortcut deleted ("" = none)
    bool assistant = false;          // the installation assistant started with "-r"
    bool wifi_wait = false;          // the check page waited for the Wi-Fi link first
    std::string after_dialog{};      // the page shown next once the dialog was answered ("" = not checked)
    std::string device_list{};       // the adapter page's list when the user first acts there ("" = not shown)
    std::vector<std::string> device_changes{};  // state changes sent to devices, in order: "restart DESCRIPTION"
    std::vector<std::string> cables{};          // cables pulled or plugged, in order: "pulled DESCRIPTION"
    std::vector<HeldValue> held{};              // user values held a while, then put back as they were
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

class Roads : public RunFixture, public ::testing::WithParamInterface<Road> {};

// What the user saw on a page as they first acted on it.
struct Seen {
    std::string check_sheet;  // "TS_None" when no explanation shows
    std::string end_text;
    std::string device_list;
};

TEST_P(Roads, PagesInOrderAndAProperEnd) {
    const Road& road = GetParam();
    RoadRun run;
    run.world_text = std::string(road.world) == "default" ? sim::SimPc::DefaultWorldText()
                                                          : ReadExample(std::string("worlds/") + road.world);
    ASSERT_FALSE(run.world_text.empty()) << road.world;
    if (*road.script) run.script = ReadExample(std::string("scripts/") + road.script);
    run.arguments = road.arguments;
    run.patch = road.patch;
    if (road.box) run.box = road.box();
    // The held values as the world has them, and as the run leaves them.
    std::vector<std::optional<platform::RegValue>> before(road.held.size()), after(road.held.size());
    run.prepare = [&] {
        for (std::size_t i = 0; i < road.held.size(); ++i) before[i] = UserValue(road.held[i].key, road.held[i].name);
    };
    Seen seen;
    run.on_event = [&](const Event& e) {
        if (e.kind == "end") {
            for (std::size_t i = 0; i < road.held.size(); ++i)
                after[i] = UserValue(road.held[i].key, road.held[i].name);
        }
        wizard::TFm_Frame_Manager* m = wizard::FrameManager();
        if (e.kind != "user" || !m) return;
        if (m->ActivePageName() == "Page_Check" && seen.check_sheet.empty()) {
            auto* page = dynamic_cast<pages::TFm_Check*>(m->PageByName("Page_Check"));
            seen.check_sheet = page->PageC->Visible() ? page->PageC->ActivePage()->Name() : "TS_None";
        }
        if (m->ActivePageName() == "Page_Eth_DeviceSelector" && seen.device_list.empty()) {
            auto* page = dynamic_cast<pages::TFm_Eth_DeviceSelector*>(m->PageByName("Page_Eth_DeviceSelector"));
            seen.device_list = page->HTML_Text_Device->Caption();
        }
        if (m->ActivePageName() == "Page_End_OK" && seen.end_text.empty()) {
            auto* page = dynamic_cast<pages::TFm_End_OK*>(m->PageByName("Page_End_OK"));
            seen.end_text = page->HTML_Text->Caption();
        }
    };
    SimRunResult r = RunRoad(std::move(run));
    const Transcript& t = r.transcript;

    EXPECT_EQ(r.status, kRunEnded) << r.reason << "\n" << t.Dump();
    ExpectPages(t, road.in_order, road.never);
    std::vector<std::string> pages = t.PageSequence();
    EXPECT_EQ(pages.empty() ? "" : pages.back(), road.last_page) << t.Dump();
    if (!road.dialog.empty()) EXPECT_TRUE(t.Mentions("dialog", road.dialog)) << t.Dump();
    else EXPECT_TRUE(t.OfKind("dialog").empty()) << t.Dump();
    ASSERT_FALSE(t.Events().empty());
    EXPECT_EQ(t.Events().back().kind, "end");

    // The check page and the end page as the user saw them.
    EXPECT_EQ(seen.check_sheet, road.check_sheet) << t.Dump();
    std::string end_title;
    for (const Event& e : t.OfKind("page"))
        if (e.Text("name") == "Page_End_OK") end_title = e.Text("title");
    EXPECT_EQ(end_title, road.end_title) << t.Dump();
    EXPECT_EQ(seen.end_text, road.end_text);
    EXPECT_EQ(seen.device_list, road.device_list) << t.Dump();
    EXPECT_EQ(t.Mentions("wait_shown", "Attente de l'établissement de la liaison WiFi"), road.wifi_wait) << t.Dump();
    if (!road.after_dialog.empty()) {
        const std::vector<Event>& events = t.Events();
        auto answered =
            std::find_if(events.begin(), events.end(), [](const Event& e) { return e.kind == "dialog_answered"; });
        auto next = std::find_if(answered, events.end(), [](const Event& e) { return e.kind == "page"; });
        ASSERT_NE(next, events.end()) << t.Dump();
        EXPECT_EQ(next->Text("name"), road.after_dialog) << t.Dump();
    }

    // What happened to the PC's network devices and cables.
    std::vector<std::string> device_changes, cables;
    for (const Event& e : t.OfKind("device_change"))
        device_changes.push_back(e.Text("change") + " " + e.Text("description"));
    for (const Event& e : t.Events())
        if (e.kind == "cable_pulled" || e.kind == "cable_plugged")
            cables.push_back(e.kind.substr(6) + " " + e.Text("adapter"));
    EXPECT_EQ(device_changes, road.device_changes) << t.Dump();
    EXPECT_EQ(cables, road.cables) << t.Dump();

    // A held value is set to its held value and back to what it was, in turn,
    // and the run leaves it exactly as it found it.
    for (std::size_t i = 0; i < road.held.size(); ++i) {
        const HeldValue& held = road.held[i];
        ASSERT_TRUE(before[i].has_value()) << held.name;
        const std::string original = Shown(before[i]);
        EXPECT_EQ(Shown(after[i]), original) << held.name;
        EXPECT_TRUE(after[i] == before[i]) << held.name;
        std::vector<std::string> sets;
        for (const Event& e : t.Events()) {
            if (!SameText(e.Text("key"), std::string("HKEY_CURRENT_USER\\") + held.key) || e.Text("name") != held.name)
                continue;
            EXPECT_EQ(e.kind, "registry_set") << t.Dump();
            sets.push_back(e.Text("type") + " " + e.Text("value"));
        }
        ASSERT_FALSE(sets.empty()) << held.name << "\n" << t.Dump();
        ASSERT_EQ(sets.size() % 2, 0u) << held.name << "\n" << t.Dump();
        for (std::size_t k = 0; k < sets.size(); ++k)
            EXPECT_EQ(sets[k], k % 2 ? original : held.held) << held.name << " " << k;
    }

    // What the program leaves on the PC.
    bool start_page = false, shortcut_deleted = false;
    std::vector<std::string> assistant_arguments;
    for (const Event& e : t.OfKind("registry_set"))
        if (e.Text("name") == "Start Page") start_page = e.Text("value") == kStartPage;
    for (const Event& e : t.OfKind("file_delete")) shortcut_deleted |= e.Text("path") == road.shortcut_deleted;
    for (const Event& e : t.OfKind("program_started")) {
        const std::string program = ExtractFileName(e.Text("program"));
        if (SameText(program, "AssistantXB_Netgear.exe")) assistant_arguments.push_back(e.Text("arguments"));
        EXPECT_FALSE(SameText(program, "Skylet.exe")) << t.Dump();
    }
    EXPECT_EQ(start_page, road.start_page) << t.Dump();
    EXPECT_EQ(shortcut_deleted, !road.shortcut_deleted.empty()) << t.Dump();
    EXPECT_EQ(assistant_arguments, road.assistant ? std::vector<std::string>{"-r"} : std::vector<std::string>{})
        << t.Dump();
}

const std::vector<std::string> kErrorPages = {"Page_WiFi_Cx_Error", "Page_WiFi_SSID_Error", "Page_WiFi2Eth_Error",
                                              "Page_WiFi_Device_Error", "Page_WiFi_Svc_Error"};

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The key roads reach the check page, where the program reads the simulated
// box of the world (patched for its failures). The roads that take the cable
// and the line that comes back between two checks use a stand-in reader.
INSTANTIATE_TEST_SUITE_P(
    ExampleWorlds, Roads,
    ::testing::Values(
        // Offer 2P: the telephone adapter page, then the check; the assistant is installed.
        Road{.name = "XpKeyRoad2P",
             .world = "xp-key-road.json",
             .script = "",
             .in_order = {"Page_Welcome", "Page_WiFi_DataWep", "Page_2P", "Page_Check", "Page_End_OK"},
             .never = With({"Page_3P"}, kErrorPages),
             .last_page = "Page_End_OK",
             .end_title = kWifiTitle,
             .end_text = kWifiText,
             .start_page = true,
             .shortcut_deleted = kXpShortcut,
             .assistant = true,
             .wifi_wait = true},
        // Offer 3P: 2P, 3P, then the check; no assistant beside the program.
        Road{.name = "SevenOffer3P",
             .world = "seven.json",
             .script = "",
             .in_order = {"Page_Welcome", "Page_WiFi_DataWep", "Page_2P", "Page_3P", "Page_Check", "Page_End_OK"},
             .never = kErrorPages,
             .last_page = "Page_End_OK",
             .end_title = kWifiTitle,
             .end_text = kWifiText,
             .start_page = true,
             .shortcut_deleted = kSevenShortcut,
             .wifi_wait = true},
        // No offer: the check follows the key page; no shortcut on this PC's desktop.
        Road{.name = "NoOfferNoEthernet",
             .world = "kit-without-ethernet.json",
             .script = "",
             .in_order = {"Page_Welcome", "Page_WiFi_DataWep", "Page_Check", "Page_End_OK"},
             .never = With({"Page_2P", "Page_3P", "Page_Eth_Info", "Page_Eth_DeviceSelector"}, kErrorPages),
             .last_page = "Page_End_OK",
             .end_title = kWifiTitle,
             .end_text = kWifiText,
             .start_page = true,
             .wifi_wait = true},
        // The check fails: the explanation, then the user quits (no start page then).
        Road{.name = "BoxUnreachable",
             .world = "xp-key-road.json",
             .script = "",
             .in_order = {"Page_Welcome", "Page_WiFi_DataWep", "Page_2P", "Page_Check"},
             .never = With({"Page_End_OK"}, kErrorPages),
             .last_page = "Page_Check",
             .dialog = "quitter l'application",
             .patch = R"({"box": {"delay_ms": 8000}})",
             .check_sheet = "TS_BoxError",
             .shortcut_deleted = kXpShortcut,
             .assistant = true,
             .wifi_wait = true},
        Road{.name = "LineDown",
             .world = "xp-key-road.json",
             .script = "",
             .in_order = {"Page_Welcome", "Page_WiFi_DataWep", "Page_2P", "Page_Check"},
             .never = With({"Page_End_OK"}, kErrorPages),
             .last_page = "Page_Check",
             .dialog = "quitter l'application",
             .patch = R"({"box": {"line": false}})",
             .check_sheet = "TS_ADSLError",
             .shortcut_deleted = kXpShortcut,
             .assistant = true,
             .wifi_wait = true},
        // A status page that is no text page: read as a line down, and said so.
        Road{.name = "StatusPageWithANulByte",
             .world = "xp-key-road.json",
             .script = "",
             .in_order = {"Page_Welcome", "Page_WiFi_DataWep", "Page_2P", "Page_Check"},
             .never = With({"Page_End_OK"}, kErrorPages),
             .last_page = "Page_Check",
             .dialog = "quitter l'application",
             .patch = R"({"box": {"status_page": "<html>\u0000sCmConnectivityState = 'Operational';\n"}})",
             .check_sheet = "TS_ADSLError",
             .shortcut_deleted = kXpShortcut,
             .assistant = true,
             .wifi_wait = true},
        // Without the web the user may still go on with Next.
        Road{.name = "NoInternet",
             .world = "xp-key-road.json",
             .script = "",
             .in_order = {"Page_Welcome", "Page_WiFi_DataWep", "Page_2P", "Page_Check", "Page_End_OK"},
             .never = kErrorPages,
             .last_page = "Page_End_OK",
             .patch = R"({"box": {"internet": false}})",
             .check_sheet = "TS_WebError",
             .end_title = kWifiTitle,
             .end_text = kWifiText,
             .start_page = true,
             .shortcut_deleted = kXpShortcut,
             .assistant = true,
             .wifi_wait = true},
        Road{.name = "RestartAfterTheLineCameBack",
             .world = "xp-key-road.json",
             .script = "restart-the-check.txt",
             .in_order = {"Page_Welcome", "Page_WiFi_DataWep", "Page_2P", "Page_Check", "Page_End_OK"},
             .never = kErrorPages,
             .last_page = "Page_End_OK",
             .box = LineBackAtSecondCheck(),
             .check_sheet = "TS_ADSLError",
             .end_title = kWifiTitle,
             .end_text = kWifiText,
             .start_page = true,
             .shortcut_deleted = kXpShortcut,
             .assistant = true,
             .wifi_wait = true},
        // No Wi-Fi adapter: the user takes the cable (one adapter, already on DHCP: no choice to
        // make); the check reads the box over the cable and skips the Wi-Fi wait.
        Road{.name = "EthernetRoad",
             .world = "no-wifi-adapter.json",
             .script = "take-the-cable.txt",
             .in_order = {"Page_Welcome", "Page_WiFi2Eth_Error", "Page_Eth_Info", "Page_2P", "Page_Check",
                          "Page_End_OK"},
             .never = {"Page_WiFi_DataWep", "Page_3P", "Page_WiFi_SSID_Error", "Page_Eth_DeviceSelector"},
             .last_page = "Page_End_OK",
             .end_title = kEthernetTitle,
             .end_text = kEthernetText,
             .start_page = true},
        // A wrong key, then the cable: the card with a fixed address of an old installation is
        // switched to DHCP and restarted, and takes its address from the box.
        Road{.name = "WrongKeyThenACardSwitchedToDhcp",
             .world = "wrong-key-ethernet.json",
             .script = "take-the-cable.txt",
             .in_order = {"Page_Welcome", "Page_WiFi_DataWep", "Page_WiFi2Eth_Error", "Page_Eth_Info", "Page_Check",
                          "Page_End_OK"},
             .never = {"Page_2P", "Page_WiFi_SSID_Error", "Page_Eth_DeviceSelector"},
             .last_page = "Page_End_OK",
             .end_title = kEthernetTitle,
             .end_text = kEthernetText,
             .start_page = true,
             .device_changes = {"restart Realtek RTL8139 Family PCI Fast Ethernet NIC"}},
        // Two cables in: the adapter page lists both, the user pulls the office cable and goes on.
        Road{.name = "TwoCablesOneLeft",
             .world = "ethernet-two-cables.json",
             .script = "take-the-cable.txt",
             .in_order = {"Page_Welcome", "Page_WiFi2Eth_Error", "Page_Eth_Info", "Page_Eth_DeviceSelector",
                          "Page_Check", "Page_End_OK"},
             .never = {"Page_WiFi_DataWep", "Page_WiFi_SSID_Error"},
             .last_page = "Page_End_OK",
             .end_title = kEthernetTitle,
             .end_text = kEthernetText,
             .start_page = true,
             .device_list = DeviceList({"Realtek RTL8139 Family PCI Fast Ethernet NIC",
                                        "Intel(R) PRO/100 VE Network Connection"}),
             .cables = {"pulled Realtek RTL8139 Family PCI Fast Ethernet NIC"}},
        // No cable in at first: the adapter page finds no adapter, says so and goes back to the
        // cabling page; the user plugs the cable in, and the card takes its address from the box.
        Road{.name = "NoAdapterThenTheCable",
             .world = "no-wifi-adapter.json",
             .script = "plug-the-cable.txt",
             .in_order = {"Page_Welcome", "Page_WiFi2Eth_Error", "Page_Eth_Info", "Page_2P", "Page_Check",
                          "Page_End_OK"},
             .never = {"Page_WiFi_DataWep", "Page_Eth_DeviceSelector"},
             .last_page = "Page_End_OK",
             .dialog = "Aucun périphérique réseau ne semble raccordé à votre",
             .patch = R"({"ethernet": {"adapters": [
                 {"description": "Intel(R) PRO/100 VE Network Connection", "driver": "E100B", "link": false}]}})",
             .end_title = kEthernetTitle,
             .end_text = kEthernetText,
             .start_page = true,
             .after_dialog = "Page_Eth_Info",
             .cables = {"plugged Intel(R) PRO/100 VE Network Connection"}},
        // Vista: WMI reports the card as the one connected physical adapter; the virtual machine's
        // host adapter, up as well, is no candidate, so no adapter page shows.
        Road{.name = "VistaWithWmi",
             .world = "vista-wmi-virtual-adapter.json",
             .script = "take-the-cable.txt",
             .in_order = {"Page_Welcome", "Page_WiFi2Eth_Error", "Page_Eth_Info", "Page_Check", "Page_End_OK"},
             .never = {"Page_WiFi_DataWep", "Page_Eth_DeviceSelector"},
             .last_page = "Page_End_OK",
             .end_title = kEthernetTitle,
             .end_text = kEthernetText,
             .start_page = true},
        // The box's USB cable and an office cable: the USB network device the configuration names
        // is taken at once, and no cable has to be pulled.
        Road{.name = "UsbBoxAmongOtherCables",
             .world = "usb-box-and-office.json",
             .script = "take-the-cable.txt",
             .in_order = {"Page_Welcome", "Page_WiFi2Eth_Error", "Page_Eth_Info", "Page_Check", "Page_End_OK"},
             .never = {"Page_WiFi_DataWep", "Page_Eth_DeviceSelector"},
             .last_page = "Page_End_OK",
             .end_title = kEthernetTitle,
             .end_text = kEthernetText,
             .start_page = true},
        // Two cables in, the office card with a 70-character description: the list cuts it to 57
        // characters and "...", the user pulls that cable and goes on.
        Road{.name = "SeveralAdaptersLongName",
             .world = "ethernet-two-cables.json",
             .script = "take-the-cable.txt",
             .in_order = {"Page_Welcome", "Page_WiFi2Eth_Error", "Page_Eth_Info", "Page_Eth_DeviceSelector",
                          "Page_Check", "Page_End_OK"},
             .never = {"Page_WiFi_DataWep"},
             .last_page = "Page_End_OK",
             .patch = R"({"ethernet": {"adapters": [
                 {"description": "Broadcom NetXtreme 57xx Gigabit Controller - Packet Scheduler Miniport", "lan": "bureau"},
                 {"description": "Intel(R) PRO/100 VE Network Connection", "driver": "E100B"}]}})",
             .end_title = kEthernetTitle,
             .end_text = kEthernetText,
             .start_page = true,
             .device_list = DeviceList({"Broadcom NetXtreme 57xx Gigabit Controller - Packet Sched...",
                                        "Intel(R) PRO/100 VE Network Connection"}),
             .cables = {"pulled Broadcom NetXtreme 57xx Gigabit Controller - Packet Scheduler Miniport"}},
        // The Telnet test of the gateways is on: automatic dial-up is held off during the test,
        // then the user's values (only "NoNetAutodial" set: mode 1; "EnableAutodial" kept as
        // binary data) are put back exactly as they were.
        Road{.name = "AutoDialRestored",
             .world = "no-wifi-adapter.json",
             .script = "take-the-cable.txt",
             .in_order = {"Page_Welcome", "Page_WiFi2Eth_Error", "Page_Eth_Info", "Page_2P", "Page_Check",
                          "Page_End_OK"},
             .never = {"Page_WiFi_DataWep", "Page_Eth_DeviceSelector"},
             .last_page = "Page_End_OK",
             .patch = R"({
                 "files": {"C:\\Program Files\\Pellbox\\WiFi\\wizconnect.sil":
                           "[TDM_Network]\n{stStrings}\nParam_ProcessTelnetTest=Yes\n"},
                 "registry": {"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings":
                              {"EnableAutodial": {"type": "binary", "value": "00 00 00 00"}, "NoNetAutodial": 1}}})",
             .end_title = kEthernetTitle,
             .end_text = kEthernetText,
             .start_page = true,
             .held = {{kInternetSettings, "EnableAutodial", "REG_DWORD 0x00000000 (0)"},
                      {kInternetSettings, "NoNetAutodial", "REG_DWORD 0x00000000 (0)"}}},
        Road{.name = "CancelOnTheKeyPage",
             .world = "xp-key-road.json",
             .script = "cancel-on-key-page.txt",
             .in_order = {"Page_Welcome", "Page_WiFi_DataWep"},
             .never = {"Page_2P", "Page_Check", "Page_End_OK"},
             .last_page = "Page_WiFi_DataWep",
             .dialog = "quitter l'application",
             .box = Box(true),
             .shortcut_deleted = kXpShortcut,
             .assistant = true},
        Road{.name = "NotAnAdministrator", .world = "non-admin.json", .script = "", .dialog = "Administrateur"},
        Road{.name = "QuitParameter", .world = "default", .script = "", .arguments = {"-Q"}}),
    [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wiz::autouser
