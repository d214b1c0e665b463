// The push-button road's selection pages against fake WPS managers on the
// simulated PC: the adapter page's service check, driver date check and WPS
// adapters, the network page's WPS networks, and "Recommencer".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pages/driver_dates.h"
#include "pages/page_wifi_apselector.h"
#include "pages/page_wifi_device_selector.h"
#include "pages/page_wifi_warning_secu.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/form_wait.h"
#include "pages_fixture.h"
#include "support/fake_modules.h"

namespace wiz::test {
namespace {

using pages::TFm_WiFi_APSelector;
using pages::TFm_WiFi_DeviceSelector;
using shell::AppData;

constexpr const char* kXPSP2 = R"({"platform": "nt", "major": 5, "minor": 1, "service_pack": "Service Pack 2"})";
constexpr const char* kVista = R"({"platform": "nt", "major": 6, "minor": 0})";
constexpr const char* kSeven = R"({"platform": "nt", "major": 6, "minor": 1, "service_pack": "Service Pack 1"})";

constexpr const char* kIntel = "Intel(R) PRO/Wireless 2200BG";
constexpr const char* kSagem = "SAGEM Wi-Fi 11g USB Adapter";

struct Device {
    std::string description;
    std::string driver_date;
};

// A world on `os` with the WPS server registered (the push-button mode
// starts on) and these network adapters in the device installer.
std::string World(const char* os, const std::vector<Device>& devices) {
    std::string list;
    int n = 0;
    for (const Device& d : devices) {
        if (!list.empty()) list += ",";
        list += R"({"instance_id": "PCI\\VEN_8086&DEV_42)" + std::to_string(10 + n++) + R"(\\1", "description": ")" +
                d.description + R"(", "driver_date": ")" + d.driver_date + R"("})";
    }
    return std::string(R"({"os": )") + os +
           R"(, "registry": {"HKCR\\CLSID\\{77594188-FA62-45EE-A6D6-77FEBAE0AA77}": {}}, "devices": [)" + list + "]}";
}

// The wizard on its welcome page, with the kit switches as asked.
struct WpsRoad : PagesWizard {
    explicit WpsRoad(const std::string& world, bool dongle = false)
        : PagesWizard(world, [dongle](SimWizard& on) {
              on.pc.resources.strings[2000] = dongle ? "1" : "0";
              on.pc.resources.strings[3000] = "1";
          }) {}
    TFm_WiFi_DeviceSelector& Adapters() { return Page<TFm_WiFi_DeviceSelector>("Page_WiFi_Device_Selector"); }
    TFm_WiFi_APSelector& Networks() { return Page<TFm_WiFi_APSelector>("Page_WiFi_APSelector"); }
    bool WaitShown(const std::string& text) const {
        return std::find(user.wait_texts.begin(), user.wait_texts.end(), text) != user.wait_texts.end();
    }
};

// A WPS manager whose refreshes find these adapters and networks.
FakeWpsManager Wps(std::vector<std::string> adapters, std::vector<std::string> networks) {
    FakeWpsManager m(0, 0);
    m.adapters_found = std::move(adapters);
    m.aps_found = std::move(networks);
    m.strings = {{"Param_Default_Device", kSagem}};
    return m;
}

bool Called(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(WpsAdapterPage, AStoppedWirelessServiceLeadsToTheServicePageWithQuit) {
    WpsRoad r(World(kXPSP2, {{kIntel, "1-1-2007"}}));
    ASSERT_TRUE(AppData().JumpStartMode);
    FakeWpsManager model = Wps({kIntel}, {"Pellbox_1"});
    model.service_started = false;
    auto calls = InstallFakeWpsManager(model);
    InstallFakeWiFiManager();
    ASSERT_TRUE(r.M().BNext->UserClick());
    EXPECT_EQ(r.w.ActivePage(), "Page_WiFi_Svc_Error");
    EXPECT_EQ(VisibleButtons(), "--C");
    EXPECT_EQ(r.M().BCancel->Caption(), "Quitter");
    // Made for the question, freed after it; no driver check, no adapter listed.
    EXPECT_EQ(*calls, (std::vector<std::string>{"made", "Is_Wireless_Service_Started"}));
    EXPECT_FALSE(wps::WpsManagerSlot());
    EXPECT_FALSE(wifi::WiFiManagerSlot());
    EXPECT_FALSE(r.WaitShown("Analyse des pilotes en cours..."));
    EXPECT_TRUE(r.user.texts.empty());

    // Once more: the service page shows its dialog from the second visit on.
    r.Go("Page_Welcome", false, true, true, false, true);
    ASSERT_TRUE(r.M().BNext->UserClick());
    EXPECT_EQ(r.w.ActivePage(), "Page_WiFi_Svc_Error");
    ASSERT_EQ(r.user.texts.size(), 1u);
    EXPECT_NE(r.user.texts[0].find("Veuillez vous assurer de sa désactivation."), std::string::npos);
}

// The driver date check: an adapter whose driver passes takes the push-button
// road (down to the registration page, one adapter and one network); none
// passing takes the key road in the same entry (down to the key page).
TEST(WpsAdapterPage, TheDriverDateDecidesTheRoadInTheSameEntry) {
    struct Case {
        const char* name;
        const char* os;
        Device device;
        const char* reference;  // the XP reference date's override, null: the shipped one
        bool accepted;
    } cases[] = {
        {"on the reference day", kXPSP2, {kIntel, "6-1-2004"}, nullptr, true},
        {"the day before", kXPSP2, {kIntel, "5-31-2004"}, nullptr, false},
        {"a later year, an earlier month", kXPSP2, {kIntel, "1-15-2005"}, nullptr, true},
        {"JumpStart in the name", kXPSP2, {"Atheros jumpStart Adapter", "1-1-2007"}, nullptr, false},
        {"no date", kXPSP2, {kIntel, ""}, nullptr, true},
        {"a date in another form", kXPSP2, {kIntel, "2003/01/01"}, nullptr, true},
        {"Vista's later reference", kVista, {kIntel, "11-30-2006"}, nullptr, false},
        {"Vista's reference day", kVista, {kIntel, "12-1-2006"}, nullptr, true},
        {"a reference that is no date", kXPSP2, {kIntel, "1-1-1999"}, "juin 2004", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WpsRoad r(World(c.os, {c.device}));
        ASSERT_TRUE(AppData().JumpStartMode);
        if (c.reference) r.Adapters().LangLinked.Set(shell::kStrings, "Param_XP_DriverDate", c.reference);
        auto wps_calls = InstallFakeWpsManager(Wps({c.device.description}, {"Pellbox_1"}));
        auto wifi_calls = InstallFakeWiFiManager();
        ASSERT_TRUE(r.M().BNext->UserClick());
        EXPECT_TRUE(r.WaitShown("Analyse des pilotes en cours..."));
        EXPECT_EQ(r.Adapters().AcceptedDrivers,
                  c.accepted ? std::vector<std::string>{c.device.description} : std::vector<std::string>{});
        EXPECT_EQ(AppData().JumpStartMode, c.accepted);
        EXPECT_EQ(r.w.ActivePage(), c.accepted ? "Page_WiFi_WPS_Process" : "Page_WiFi_DataWep");
        // The key road made no second WPS manager; the push-button road no Wi-Fi manager.
        EXPECT_EQ(Called(*wps_calls, "StartJumpStart_API"), c.accepted);
        EXPECT_EQ(wifi_calls->empty(), c.accepted);
        EXPECT_EQ(r.w.trace.Contains("Reference Driver Date not a date : every dated driver passes"),
                  c.reference != nullptr);
    }
}

TEST(WpsAdapterPage, AQuitWhileTheDriversAreListedStopsTheEntry) {
    WpsRoad r(World(kXPSP2, {{kIntel, "1-1-2007"}}));
    auto calls = InstallFakeWpsManager(Wps({kIntel}, {"Pellbox_1"}));
    auto wifi_calls = InstallFakeWiFiManager();
    // The listing answers after 30 ms; the quit comes before.
    Loop().StartTimer(10, false, [] { shell::Application.Terminate(); });
    r.M().BNextClick();
    EXPECT_TRUE(r.w.Terminated());
    EXPECT_EQ(*calls, (std::vector<std::string>{"made", "Is_Wireless_Service_Started"}));
    EXPECT_TRUE(wifi_calls->empty());
    EXPECT_EQ(r.w.ActivePage(), "Page_Welcome");
    EXPECT_TRUE(r.shown.empty());
    EXPECT_FALSE(shell::FormWait() && shell::FormWait()->Visible());
}

// Next from the WPS failure page takes the key road: the WPS adapter is
// restarted before the new Wi-Fi manager starts.
TEST(WpsAdapterPage, TheKeyRoadAfterTheWpsFailurePageRefreshesTheWpsAdapterFirst) {
    WpsRoad r(World(kXPSP2, {{kIntel, "1-1-2007"}}));
    auto wps_calls = InstallFakeWpsManager(Wps({kIntel}, {}));
    FakeWiFiManager wifi;
    std::vector<std::string> wps_calls_at_start;
    wifi.on_call = [&](const std::string& call) {
        if (call == "Start_WiFiAPI") wps_calls_at_start = *wps_calls;
    };
    InstallFakeWiFiManager(wifi);
    ASSERT_TRUE(r.M().BNext->UserClick());  // no WPS network: the failure page
    ASSERT_EQ(r.w.ActivePage(), "Page_WiFi_Warning_Secu");
    wps_calls->clear();
    ASSERT_TRUE(r.M().BNext->UserClick());
    EXPECT_FALSE(AppData().JumpStartMode);
    EXPECT_EQ(wps_calls_at_start, std::vector<std::string>{"Refresh_Adapter_Config "});
    EXPECT_EQ(r.w.ActivePage(), "Page_WiFi_DataWep");
}

// Windows 7 is no system of the push-button stack: neither the service nor the
// drivers are checked, no driver is accepted, so every WPS adapter goes.
TEST(WpsAdapterPage, OnWindowsSevenEveryWpsAdapterIsRemoved) {
    WpsRoad r(World(kSeven, {{kIntel, "1-1-2009"}}));
    ASSERT_TRUE(AppData().JumpStartMode);
    auto calls = InstallFakeWpsManager(Wps({kIntel}, {"Pellbox_1"}));
    ASSERT_TRUE(r.M().BNext->UserClick());
    EXPECT_EQ(*calls, (std::vector<std::string>{"made", "StartJumpStart_API", "TestJumpStart_API",
                                                "AdapterList_Refresh", "DeleteAdapter 0"}));
    EXPECT_FALSE(r.WaitShown("Analyse des pilotes en cours..."));
    EXPECT_EQ(r.w.ActivePage(), "Page_WiFi_Warning_Secu");
    EXPECT_EQ(VisibleButtons(), "-NC");
    EXPECT_EQ(r.M().BCancel->Caption(), "Annuler");
    EXPECT_TRUE(AppData().JumpStartMode);
    EXPECT_FALSE(shell::FormWait() && shell::FormWait()->Visible());
}

// Network adapters whose drivers all pass the check.
std::string WorldOfFourAdapters() {
    return World(kXPSP2, {{kIntel, ""}, {kSagem, ""}, {"Sagem Wi-Fi 11G USB Adapter #2", ""}, {"Atheros AR5007", ""}});
}

TEST(WpsAdapterPage, TheWpsAdaptersDecideWhereTheUserGoes) {
    struct Case {
        const char* name;
        std::vector<std::string> adapters;  // found by the WPS manager
        bool dongle;
        std::string selected;  // chosen without the list, then on to the networks; empty: the list shows
    } cases[] = {
        {"one adapter", {kIntel}, false, kIntel},
        {"two, the dongle's default among them",
         {kIntel, "Sagem Wi-Fi 11G USB Adapter #2"},
         true,
         "Sagem Wi-Fi 11G USB Adapter #2"},
        {"two with the default, no dongle kit", {kIntel, kSagem}, false, ""},
        {"two without the default, dongle kit", {kIntel, "Atheros AR5007"}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WpsRoad r(WorldOfFourAdapters(), c.dongle);
        InstallFakeWpsManager(Wps(c.adapters, {"Pellbox_2", "Pellbox_1"}));
        InstallFakeWiFiManager();
        ASSERT_TRUE(r.M().BNext->UserClick());
        EXPECT_EQ(r.w.ActivePage(), c.selected.empty() ? "Page_WiFi_Device_Selector" : "Page_WiFi_APSelector");
        EXPECT_EQ(VisibleButtons(), "P-C");
        EXPECT_EQ(r.M().BCancel->Caption(), "Annuler");
        EXPECT_TRUE(AppData().JumpStartMode);
        EXPECT_FALSE(shell::FormWait() && shell::FormWait()->Visible());
        EXPECT_FALSE(wifi::WiFiManagerSlot());  // the key road did not run
        ASSERT_NE(SlotFakeWps(), nullptr);
        EXPECT_EQ(SlotFakeWps()->adapter_selected, c.selected);
        if (!c.selected.empty()) {
            // On to the networks: the scan's list, sorted.
            EXPECT_EQ(r.Networks().LB_AP->Items(), (std::vector<std::string>{"Pellbox_1", "Pellbox_2"}));
            continue;
        }
        EXPECT_EQ(r.Adapters().CBX_NetDevice->Items(), c.adapters);  // the manager's order
        EXPECT_EQ(r.Adapters().CBX_NetDevice->ItemIndex(), -1);
        // A click selects the adapter in the WPS manager and shows Next.
        ASSERT_TRUE(r.Adapters().CBX_NetDevice->UserSelect(1));
        EXPECT_EQ(SlotFakeWps()->adapter_selected, c.adapters[1]);
        EXPECT_TRUE(r.M().BNext->Visible());
    }
}

TEST(WpsAdapterPage, AnUnusableInterfaceLeadsToTheFailurePageWithQuit) {
    struct Case {
        const char* name;
        bool factory, starts, tests;
    } cases[] = {
        {"the interface does not start", true, false, true},
        {"the interface fails its test", true, true, false},
        {"no WPS manager", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WpsRoad r(WorldOfFourAdapters());
        FakeWpsManager model = Wps({kIntel}, {"Pellbox_1"});
        model.api_starts = c.starts;
        model.api_tests = c.tests;
        auto calls = c.factory ? InstallFakeWpsManager(model) : nullptr;
        InstallFakeWiFiManager();
        ASSERT_TRUE(r.M().BNext->UserClick());
        EXPECT_EQ(r.w.ActivePage(), "Page_WiFi_Warning_Secu");
        EXPECT_EQ(VisibleButtons(), "-NC");
        EXPECT_EQ(r.M().BCancel->Caption(), "Quitter");
        EXPECT_FALSE(AppData().JumpStartMode);
        EXPECT_FALSE(shell::FormWait() && shell::FormWait()->Visible());
        EXPECT_FALSE(wifi::WiFiManagerSlot());
        if (calls) {
            EXPECT_FALSE(Called(*calls, "AdapterList_Refresh"));
        }
    }
}

TEST(WpsAdapterPage, AnAdapterTheManagerCannotSelectKeepsNextHidden) {
    WpsRoad r(World(kXPSP2, {{kIntel, ""}, {"Atheros AR5007", ""}}));
    InstallFakeWpsManager(Wps({kIntel, "Atheros AR5007"}, {"Pellbox_1"}));
    ASSERT_TRUE(r.M().BNext->UserClick());
    ASSERT_EQ(r.w.ActivePage(), "Page_WiFi_Device_Selector");
    SlotFakeWps()->adapters = {kIntel};  // the second one went meanwhile
    ASSERT_TRUE(r.Adapters().CBX_NetDevice->UserSelect(1));
    EXPECT_FALSE(r.M().BNext->Visible());
    ASSERT_TRUE(r.Adapters().CBX_NetDevice->UserSelect(0));
    EXPECT_TRUE(r.M().BNext->Visible());
}

// The network page on the push-button road, entered as the adapter page goes
// there with the WPS manager in its slot.
TEST(WpsNetworkPage, TheWpsScanDecidesWhereTheUserGoes) {
    struct Case {
        const char* name;
        std::vector<std::string> networks;
        const char* page;
        const char* buttons;
        std::vector<std::string> sorted;  // the manager's list afterwards
        std::vector<std::string> shown;   // the page's list
        std::string selected;             // asked of the manager
        bool jump_start;
    } cases[] = {
        {"several, one with a marker",
         {"Pellbox_C", "ABCD-xPellbox_B", "pellbox_a"},
         "Page_WiFi_APSelector",
         "P-C",
         {"ABCD-xPellbox_B", "pellbox_a", "Pellbox_C"},
         {"pellbox_a", "Pellbox_B", "Pellbox_C"},
         "",
         true},
        {"one, selected as the scan named it",
         {"ABCD-xPellbox_1"},
         "Page_WiFi_WPS_Process",
         "P-C",
         {"ABCD-xPellbox_1"},
         {},
         "AP_Select ABCD-xPellbox_1",
         true},
        {"none", {}, "Page_WiFi_Warning_Secu", "-NC", {}, {}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WpsRoad r(World(kXPSP2, {}));
        FakeWpsManager model = Wps({kIntel}, c.networks);
        auto calls = std::make_shared<std::vector<std::string>>();
        model.calls = calls;
        wps::WpsManagerSlot().Put(std::make_unique<FakeWpsManager>(model));
        r.Go("Page_WiFi_APSelector", true, false, true, false, false);
        EXPECT_TRUE(r.WaitShown("Recherche des bornes WiFi en cours..."));
        EXPECT_EQ(r.w.ActivePage(), c.page);
        EXPECT_EQ(VisibleButtons(), c.buttons);
        EXPECT_EQ(r.M().BCancel->Caption(), "Annuler");
        EXPECT_EQ(AppData().JumpStartMode, c.jump_start);
        EXPECT_EQ(SlotFakeWps()->WPSAPList(), c.sorted);
        EXPECT_EQ(Called(*calls, c.selected), !c.selected.empty());
        EXPECT_FALSE(shell::FormWait() && shell::FormWait()->Visible());
        if (!c.shown.empty()) {
            EXPECT_EQ(r.Networks().LB_AP->Items(), c.shown);
            EXPECT_EQ(r.Networks().LB_AP->ItemIndex(), -1);
            EXPECT_EQ(r.Networks().HTMDetail->Caption(), r.Networks().LangLinked.GetConfigString("Text_JumpStart"));
            // A click selects the network as the list shows it.
            ASSERT_TRUE(r.Networks().LB_AP->UserSelectText("Pellbox_B"));
            EXPECT_TRUE(Called(*calls, "AP_Select Pellbox_B"));
            EXPECT_EQ(SlotFakeWps()->ap_selected, "Pellbox_B");
            EXPECT_TRUE(r.M().BNext->Visible());
            ASSERT_TRUE(r.M().BNext->UserClick());
            EXPECT_EQ(r.w.ActivePage(), "Page_WiFi_WPS_Process");
        }
    }
}

TEST(WpsFailurePage, RecommencerRefreshesTheWpsAdapterUnderTheWaitWindow) {
    WpsRoad r(World(kXPSP2, {}));
    FakeWpsManager model = Wps({kIntel}, {});
    model.adapter_selected = kIntel;
    auto calls = std::make_shared<std::vector<std::string>>();
    model.calls = calls;
    wps::WpsManagerSlot().Put(std::make_unique<FakeWpsManager>(model));
    AppData().JumpStartMode = false;
    r.Go("Page_WiFi_Warning_Secu", false, true, true, false, true);
    ASSERT_TRUE(r.Page<pages::TFm_WiFi_Warning_Secu>("Page_WiFi_Warning_Secu").BRestartEasyWiFi->UserClick());
    EXPECT_EQ(*calls, std::vector<std::string>{"Refresh_Adapter_Config "});
    EXPECT_TRUE(r.WaitShown("Rafraîchissement de votre périphérique"));
    EXPECT_EQ(r.w.ActivePage(), "Page_Welcome");
    EXPECT_EQ(VisibleButtons(), "-NC");
    EXPECT_TRUE(AppData().JumpStartMode);
}

TEST(DriverDates, MonthDayYearWithDashesCountedInDays) {
    ASSERT_TRUE(pages::DriverDateDay("6-1-2004"));
    EXPECT_EQ(pages::DriverDateDay("06-01-2004"), pages::DriverDateDay("6-1-2004"));
    EXPECT_EQ(*pages::DriverDateDay("6-1-2004") - *pages::DriverDateDay("5-31-2004"), 1);
    EXPECT_EQ(*pages::DriverDateDay("1-1-2005") - *pages::DriverDateDay("12-31-2004"), 1);
    EXPECT_EQ(*pages::DriverDateDay("3-1-2004") - *pages::DriverDateDay("2-28-2004"), 2);  // leap year
    EXPECT_EQ(*pages::DriverDateDay("1-1-1970"), 0);
    for (const char* text : {"", "6-1", "6/1/2004", "2004-06-01", "6-1-04", "13-1-2004", "0-1-2004", "2-29-2005",
                             "4-31-2004", "6-1-2004x", "6--1-2004", "123-1-2004"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(pages::DriverDateDay(text).has_value());
    }
}

}  // namespace
}  // namespace wiz::test
