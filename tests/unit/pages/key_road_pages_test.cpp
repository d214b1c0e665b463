// The key road's selection pages against the Wi-Fi manager: the adapter page
// makes and starts a manager and lists its adapters, the network page lists
// the box's networks, and both send the user on by themselves when there is
// nothing to choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "pages/page_wifi_apselector.h"
#include "pages/page_wifi_datawep.h"
#include "pages/page_wifi_device_selector.h"
#include "pages/page_wifi_warning_2.h"
#include "platform/pc.h"
#include "shell/application.h"
#include "shell/form_wait.h"
#include "pages_fixture.h"
#include "support/fake_modules.h"

namespace wiz::test {
namespace {

using pages::TFm_WiFi_APSelector;
using pages::TFm_WiFi_DeviceSelector;

// The wizard with the Ethernet kit as asked, on its welcome page.
struct Road : PagesWizard {
    explicit Road(bool ethernet_kit = true)
        : PagesWizard("{}",
                      [ethernet_kit](SimWizard& on) { on.pc.resources.strings[3000] = ethernet_kit ? "1" : "0"; }) {}
    std::string Buttons() { return VisibleButtons(); }
    bool WasShown(const std::string& page) const {
        return std::any_of(shown.begin(), shown.end(), [&](const PagesWizard::Shown& s) { return s.page == page; });
    }
    static bool WaitShowing() { return shell::FormWait() && shell::FormWait()->Visible(); }
    // The wait window's text (empty when none shows) as the manager was asked `call`.
    static void WaitTextAt(FakeWiFiManager& model, const std::string& call, std::string* text) {
        model.on_call = [call, text](const std::string& c) {
            if (c == call) *text = WaitShowing() ? shell::FormWait()->HTML_Text_Wait->Caption() : "";
        };
    }
    TFm_WiFi_DeviceSelector& Adapters() { return Page<TFm_WiFi_DeviceSelector>("Page_WiFi_Device_Selector"); }
    TFm_WiFi_APSelector& Networks() { return Page<TFm_WiFi_APSelector>("Page_WiFi_APSelector"); }
};

FakeWiFiManager Manager(std::vector<std::string> devices, std::vector<std::string> networks, bool dongle = false) {
    FakeWiFiManager m;
    m.devices = std::move(devices);
    m.aps = std::move(networks);
    m.dongle = dongle;
    return m;
}

TEST(AdapterPage, DecidesByTheAdaptersTheManagerFound) {
    const std::vector<std::string> two_networks = {"Pellbox-B", "Pellbox-A"};
    struct Case {
        const char* name;
        bool factory;  // a manager can be made
        FakeWiFiManager model;
        bool ethernet_kit;
        const char* page;
        const char* buttons;
        const char* cancel;
        bool adapter_list_shown;
    } cases[] = {
        {"no adapter", true, Manager({}, two_networks), true, "Page_WiFi2Eth_Error", "-NC", "Annuler", false},
        {"no adapter, no Ethernet kit", true, Manager({}, two_networks), false, "Page_WiFi_Device_Error", "--C",
         "Quitter", false},
        {"no manager", false, {}, true, "Page_WiFi2Eth_Error", "-NC", "Annuler", false},
        {"one adapter", true, Manager({"Intel"}, two_networks), true, "Page_WiFi_APSelector", "P-C", "Annuler", false},
        {"two adapters, the dongle chosen", true, Manager({"Intel", "SAGEM USB"}, two_networks, true), true,
         "Page_WiFi_APSelector", "P-C", "Annuler", false},
        {"two adapters, none chosen", true, Manager({"Intel", "SAGEM USB"}, two_networks), true,
         "Page_WiFi_Device_Selector", "P-C", "Annuler", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Road r(c.ethernet_kit);
        FakeWiFiManager model = c.model;
        std::string wait_text;
        Road::WaitTextAt(model, "Start_WiFiAPI", &wait_text);
        if (c.factory) InstallFakeWiFiManager(model);
        ASSERT_TRUE(r.M().BNext->UserClick());
        if (c.factory) {
            EXPECT_EQ(wait_text, "Analyse de votre système en cours...");
        }
        EXPECT_EQ(r.w.ActivePage(), c.page);
        EXPECT_EQ(r.Buttons(), c.buttons);
        EXPECT_EQ(r.M().BCancel->Caption(), c.cancel);
        EXPECT_EQ(r.WasShown("Page_WiFi_Device_Selector"), c.adapter_list_shown);
        EXPECT_EQ(r.user.wait_texts.front(), "Analyse de votre système en cours...");
        EXPECT_FALSE(r.WaitShowing());
        if (c.adapter_list_shown) {
            EXPECT_EQ(r.Adapters().CBX_NetDevice->Items(), c.model.devices);  // the manager's order
            EXPECT_EQ(r.Adapters().CBX_NetDevice->ItemIndex(), -1);
        }
    }
}

TEST(AdapterPage, EveryEntryStartsAFreshManagerWithThePagesTraceAndStrings) {
    Road r;
    auto calls = InstallFakeWiFiManager(Manager({"Intel", "Atheros"}, {"Pellbox-A"}));
    const std::vector<std::string> start = {"made", "SetCodeSiteSpeak on", "LinkLanguage", "Start_WiFiAPI"};
    const std::uint64_t t0 = r.w.pc.VirtualLoop()->Now();
    ASSERT_TRUE(r.M().BNext->UserClick());
    ASSERT_EQ(r.w.ActivePage(), "Page_WiFi_Device_Selector");
    EXPECT_EQ(*calls, start);
    // The library had its two seconds to find the adapters.
    EXPECT_GE(r.w.pc.VirtualLoop()->Now() - t0, 2000u);
    ASSERT_NE(SlotFakeWiFi(), nullptr);
    EXPECT_EQ(SlotFakeWiFi()->dispatcher, r.M().MasterLangDispatch());
    EXPECT_TRUE(r.Adapters().CodeSite.Enabled());

    // Back to the welcome page and in again with the page's trace off: the
    // first manager is stopped before the next is made, and told so.
    ASSERT_TRUE(r.M().BPrev->UserClick());
    r.Adapters().CodeSite.SetEnabled(false);
    calls->clear();
    ASSERT_TRUE(r.M().BNext->UserClick());
    EXPECT_EQ(*calls, (std::vector<std::string>{"Stop_WiFiAPI", "made", "SetCodeSiteSpeak off", "LinkLanguage",
                                                "Start_WiFiAPI"}));
    EXPECT_EQ(SlotFakeWiFi()->stops, 0);  // the new one runs
}

TEST(AdapterPage, AQuitDuringTheStartWaitStopsTheEntry) {
    Road r;
    auto calls = InstallFakeWiFiManager(Manager({"Intel"}, {"Pellbox-A"}));
    Loop().StartTimer(1000, false, [] { shell::Application.Terminate(); });
    r.M().BNextClick();
    EXPECT_TRUE(r.w.Terminated());
    // One adapter would lead on to the scan; the entry stopped before it.
    EXPECT_EQ(calls->back(), "Start_WiFiAPI");
    EXPECT_EQ(r.w.ActivePage(), "Page_Welcome");
    EXPECT_TRUE(r.shown.empty());
    EXPECT_FALSE(r.WaitShowing());
}

// A quit handled as the entry's wait window first paints: neither selection
// page asks the manager anything more, nor switches.
TEST(KeyRoadPages, AQuitAsTheWaitWindowShowsStopsTheEntry) {
    for (const char* page : {"Page_WiFi_Device_Selector", "Page_WiFi_APSelector"}) {
        SCOPED_TRACE(page);
        Road r;
        auto calls = InstallFakeWiFiManager(Manager({"Intel"}, {"Pellbox-A"}));
        // The network page reads the manager the adapter page made.
        if (std::string(page) == "Page_WiFi_APSelector") {
            ASSERT_NE(wifi::WiFiManagerSlot().Create(), nullptr);
        }
        calls->clear();
        Loop().Post([] { shell::Application.Terminate(); });
        r.M().GOFrame(page, true, false, true, false, false);
        EXPECT_TRUE(r.w.Terminated());
        EXPECT_TRUE(calls->empty()) << calls->front();
        EXPECT_EQ(r.w.ActivePage(), "Page_Welcome");
        EXPECT_TRUE(r.shown.empty());
        EXPECT_FALSE(r.WaitShowing());
    }
}

// The adapter page's entry check waits seconds for the library. Meanwhile
// the navigation buttons of the page still shown (here the network page, as
// the pairing page's Previous asks for the adapter page) take no click: no
// switch starts inside the one under way, no quit question comes.
TEST(AdapterPage, NavigationWaitsWhileItsEntryCheckRuns) {
    for (const char* button : {"BPrev", "BNext", "BCancel"}) {
        SCOPED_TRACE(button);
        Road r;
        InstallFakeWiFiManager(Manager({"Intel", "Atheros"}, {"Pellbox-A"}));
        r.Go("Page_WiFi_APSelector", true, true, true, false, true);
        r.shown.clear();
        ui::Control* b = r.M().Panel->Find(button);
        ASSERT_NE(b, nullptr);
        std::optional<bool> taken;
        Loop().StartTimer(1000, false, [&] { taken = b->UserClick(); });
        r.Go("Page_WiFi_Device_Selector", true, false, true, false, false);
        ASSERT_TRUE(taken.has_value());
        EXPECT_FALSE(*taken);
        EXPECT_EQ(r.w.ActivePage(), "Page_WiFi_Device_Selector");
        ASSERT_EQ(r.shown.size(), 1u);
        EXPECT_EQ(r.shown[0].page, "Page_WiFi_Device_Selector");
        EXPECT_TRUE(r.user.texts.empty());
        // Once the switch is done the buttons take clicks again.
        EXPECT_TRUE(r.M().BPrev->Enabled());
        EXPECT_TRUE(r.M().BCancel->Enabled());
    }
}

TEST(AdapterPage, AClickSelectsTheAdapterAndNextFollowsTheManager) {
    struct Case {
        const char* name;
        bool selectable;
        std::vector<int> clicks;  // -1: an empty part of the list
        int index;                // the manager's selection afterwards
        bool next;
        int asked;  // selections asked of the manager
    } cases[] = {
        {"the second adapter", true, {1}, 1, true, 1},
        {"the manager cannot use it", false, {0}, -1, false, 1},
        {"an empty part first", true, {-1}, -1, false, 0},
        {"an item, then an empty part", true, {0, -1}, 0, true, 2},  // the item stays selected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Road r;
        FakeWiFiManager model = Manager({"Intel", "Atheros"}, {"Pellbox-A", "Pellbox-B"});
        model.index = -1;
        model.selectable = c.selectable;
        auto calls = InstallFakeWiFiManager(model);
        ASSERT_TRUE(r.M().BNext->UserClick());
        ASSERT_EQ(r.w.ActivePage(), "Page_WiFi_Device_Selector");
        ASSERT_FALSE(r.M().BNext->Visible());
        // Next is hidden; a Next all the same is refused while nothing is selected.
        r.M().BNextClick();
        EXPECT_EQ(r.w.ActivePage(), "Page_WiFi_Device_Selector");
        calls->clear();
        for (int click : c.clicks) ASSERT_TRUE(r.Adapters().CBX_NetDevice->UserSelect(click));
        EXPECT_EQ(SlotFakeWiFi()->index, c.index);
        EXPECT_EQ(r.M().BNext->Visible(), c.next);
        EXPECT_EQ(std::count_if(calls->begin(), calls->end(),
                                [](const std::string& s) { return s.rfind("SetCurrWiFiDeviceIndex", 0) == 0; }),
                  c.asked);
    }
}

TEST(AdapterPage, WithAnAdapterChosenNextGoesToTheNetworks) {
    Road r;
    FakeWiFiManager model = Manager({"Intel", "Atheros"}, {"Pellbox-A", "Pellbox-B"});
    model.index = -1;
    InstallFakeWiFiManager(model);
    ASSERT_TRUE(r.M().BNext->UserClick());
    ASSERT_TRUE(r.Adapters().CBX_NetDevice->UserSelect(1));
    ASSERT_TRUE(r.M().BNext->UserClick());
    EXPECT_EQ(r.w.ActivePage(), "Page_WiFi_APSelector");
    EXPECT_EQ(r.Buttons(), "P-C");
    EXPECT_EQ(SlotFakeWiFi()->index, 1);
}

TEST(NetworkPage, TheScanDecidesWhereTheUserGoes) {
    struct Case {
        const char* name;
        int result;
        bool ethernet_kit;
        const char* page;
        const char* buttons;
        const char* cancel;
        bool forced;  // the page opens without its entry check and OnEnter
    } cases[] = {
        {"no adapter", wifi::kInitNoAdapter, true, "Page_WiFi2Eth_Error", "-NC", "Annuler", false},
        {"no adapter, no Ethernet kit", wifi::kInitNoAdapter, false, "Page_WiFi_Device_Error", "--C", "Quitter", false},
        {"one network", wifi::kInitOneNetwork, true, "Page_WiFi_DataWep", "P-C", "Annuler", true},
        {"no network", wifi::kInitNoNetwork, true, "Page_WiFi_SSID_Error", "--C", "Quitter", true},
        {"several networks", wifi::kInitSeveralNetworks, true, "Page_WiFi_APSelector", "P-C", "Annuler", false},
        {"an unknown result", 0, true, "Page_Welcome", "-NC", "Annuler", false},
        {"a scan error", 7, true, "Page_Welcome", "-NC", "Annuler", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Road r(c.ethernet_kit);
        FakeWiFiManager model = Manager({"Intel"}, {"Pellbox-A", "Pellbox-B"});
        model.init_result = c.result;
        model.selected = "Pellbox-B";  // as the manager chose it when one qualifies
        std::string wait_text;
        Road::WaitTextAt(model, "WiFi_Initialize", &wait_text);
        InstallFakeWiFiManager(model);
        ASSERT_TRUE(r.M().BNext->UserClick());
        EXPECT_EQ(r.w.ActivePage(), c.page);
        EXPECT_EQ(r.Buttons(), c.buttons);
        EXPECT_EQ(r.M().BCancel->Caption(), c.cancel);
        EXPECT_EQ(wait_text, "Recherche des bornes WiFi en cours...");
        EXPECT_FALSE(r.WaitShowing());
        EXPECT_EQ(r.WasShown("Page_WiFi_APSelector"), c.result == wifi::kInitSeveralNetworks);
        if (std::string(c.page) != "Page_Welcome") {
            EXPECT_EQ(r.w.trace.Contains("Frame " + PageNamed(c.page).Label() + " : Event : OnEnter"), !c.forced);
        }
    }
}

TEST(NetworkPage, SeveralNetworksAreListedSortedAndAClickChoosesOne) {
    Road r;
    auto calls = InstallFakeWiFiManager(Manager({"Intel"}, {"pellbox-b2", "PELLBOX-c3", "Pellbox-A1"}));
    ASSERT_TRUE(r.M().BNext->UserClick());
    ASSERT_EQ(r.w.ActivePage(), "Page_WiFi_APSelector");
    ui::ListBox& list = *r.Networks().LB_AP;
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"Pellbox-A1", "pellbox-b2", "PELLBOX-c3"}));
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_FALSE(r.M().BNext->Visible());

    // A click beside the items with nothing selected changes nothing.
    calls->clear();
    ASSERT_TRUE(list.UserSelect(-1));
    EXPECT_TRUE(calls->empty());
    EXPECT_EQ(SlotFakeWiFi()->selected, "");
    EXPECT_FALSE(r.M().BNext->Visible());

    ASSERT_TRUE(list.UserSelect(1));
    EXPECT_EQ(SlotFakeWiFi()->selected, "pellbox-b2");
    EXPECT_TRUE(r.M().BNext->Visible());
    // Beside the items again: the choice stays.
    ASSERT_TRUE(list.UserSelect(-1));
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(SlotFakeWiFi()->selected, "pellbox-b2");
    EXPECT_TRUE(r.M().BNext->Visible());

    ASSERT_TRUE(r.M().BNext->UserClick());
    EXPECT_EQ(r.w.ActivePage(), "Page_WiFi_DataWep");
    auto& key = r.Page<pages::TFm_WiFi_DataWep>("Page_WiFi_DataWep");
    EXPECT_EQ(key.LWPS_Info_SSIDData->Caption(), "pellbox-b2");
    EXPECT_EQ(key.LWPS_Info_DeviceData->Caption(), "Intel");
}

TEST(NetworkPage, AnEmptyChoiceKeepsNextHidden) {
    Road r;
    InstallFakeWiFiManager(Manager({"Intel"}, {"", "Pellbox-A"}));
    ASSERT_TRUE(r.M().BNext->UserClick());
    ASSERT_EQ(r.w.ActivePage(), "Page_WiFi_APSelector");
    ASSERT_TRUE(r.Networks().LB_AP->UserSelect(0));
    EXPECT_FALSE(r.M().BNext->Visible());
    ASSERT_TRUE(r.Networks().LB_AP->UserSelect(1));
    EXPECT_TRUE(r.M().BNext->Visible());
}

TEST(KeyRoadDetails, TheKeyAndPairingPagesNameTheAdapterAndTheNetwork) {
    struct Case {
        const char* name;
        bool manager;
        int index;
        const char* network;
        const char* device_label;
        const char* network_label;
    } cases[] = {
        {"chosen", true, 1, "Pellbox-B", "Atheros", "Pellbox-B"},
        {"no adapter chosen", true, -1, "Pellbox-B", "-", "Pellbox-B"},
        {"nothing chosen", true, -1, "", "-", "-"},
        {"no manager", false, 0, "", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Road r;
        if (c.manager) {
            auto m = std::make_unique<FakeWiFiManager>(Manager({"Intel", "Atheros"}, {"Pellbox-B"}));
            m->index = c.index;
            m->selected = c.network;
            wifi::WiFiManagerSlot().Put(std::move(m));
        }
        r.Go("Page_WiFi_DataWep", true, false, true, false, true);
        auto& key = r.Page<pages::TFm_WiFi_DataWep>("Page_WiFi_DataWep");
        EXPECT_EQ(key.LWPS_Info_DeviceData->Caption(), c.device_label);
        EXPECT_EQ(key.LWPS_Info_SSIDData->Caption(), c.network_label);
        r.Go("Page_WiFi_Warning_2", false, true, true, false, true);
        auto& pairing = r.Page<pages::TFm_WiFi_Warning_2>("Page_WiFi_Warning_2");
        EXPECT_EQ(pairing.Details.LWPS_Info_DeviceData->Caption(), c.device_label);
        EXPECT_EQ(pairing.Details.LWPS_Info_SSIDData->Caption(), c.network_label);
    }
}

}  // namespace
}  // namespace wiz::test
