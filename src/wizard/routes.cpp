// The navigation buttons' routes: each handler looks at the active page's
// name (compared exactly) and asks GOFrame for the target.
#include "wizard/routes.h"

#include "base/text.h"
#include "shell/app_data.h"
#include "shell/form_dialog.h"
#include "shell/form_dialer.h"
#include "wifi/wifi_manager.h"
#include "wizard/frame_manager.h"
#include "wps/wps_manager.h"

namespace wiz::wizard {

using shell::AppData;

namespace {

// Target with the flags in GOFrame order: previous, next, cancel, cancel as quit, forced.
GoRequest To(const char* target, bool p, bool n, bool c, bool q, bool f) { return GoRequest{target, p, n, c, q, f}; }

// These four counts are 0 while the manager they ask does not exist, so PrevRoute then passes over
// the selector pages.
std::size_t WpsAdapters() { return wps::WpsManagerSlot() ? wps::WpsManagerSlot()->AdapterList().size() : 0; }
std::size_t WpsNetworks() { return wps::WpsManagerSlot() ? wps::WpsManagerSlot()->WPSAPList().size() : 0; }
std::size_t KeyNetworks() { return wifi::WiFiManagerSlot() ? wifi::WiFiManagerSlot()->APList().size() : 0; }
int KeyAdapters() { return wifi::WiFiManagerSlot() ? wifi::WiFiManagerSlot()->NbWiFiDevice() : 0; }

}  // namespace

void Go(TFm_Frame_Manager& m, const GoRequest& r) {
    m.GOFrame(r.target, r.show_prev, r.show_next, r.show_cancel, r.cancel_is_quit, r.forced);
}

// Shared by Page_WiFi_DataWep and Page_Eth_DeviceSelector, where the two roads meet. A mode not
// listed gives no route, and Next then leads nowhere.
std::optional<GoRequest> PlayerModeRoute() {
    switch (AppData.PlayerMode) {
        case shell::kPlayerNone: return To("Page_Check", 0, 1, 0, 0, 0);
        case shell::kPlayer2P:
        case shell::kPlayer3P: return To("Page_2P", 0, 1, 1, 0, 0);
        default: return std::nullopt;
    }
}

// Reads the run's state and changes nothing. With kPlayer3P, Next from Page_WiFi_DataWep leads
// through Page_2P and Page_3P to Page_Check and then Page_End_Ok; kPlayer2P leaves out Page_3P,
// and kPlayerNone leaves out both.
std::optional<GoRequest> NextRoute(const std::string& page) {
    if (page == "Page_Welcome") return To("Page_WiFi_Device_Selector", 1, 0, 1, 0, 0);
    if (page == "Page_WiFi_Device_Selector") return To("Page_WiFi_APSelector", 1, 0, 1, 0, 0);
    if (page == "Page_WiFi_APSelector")
        return To(AppData.JumpStartMode ? "Page_WiFi_WPS_Process" : "Page_WiFi_DataWep", 1, 0, 1, 0, 0);
    if (page == "Page_WiFi_Warning_Secu") return To("Page_WiFi_Device_Selector", 1, 0, 1, 0, 0);
    if (page == "Page_WiFi_DataWep") return PlayerModeRoute();
    // Forced, so the error page shows without the checks or the enter and exit events, and Cancel
    // reads as quit.
    if (page == "Page_WiFi2Eth_Error") return To("Page_WiFi_SSID_Error", 0, 0, 1, 1, 1);
    if (page == "Page_Eth_Info") return To("Page_Eth_DeviceSelector", 0, 1, 1, 0, 0);
    if (page == "Page_Eth_DeviceSelector") return PlayerModeRoute();
    if (page == "Page_2P") {
        if (AppData.PlayerMode == shell::kPlayer2P) return To("Page_Check", 0, 1, 0, 0, 0);
        if (AppData.PlayerMode == shell::kPlayer3P) return To("Page_3P", 0, 1, 1, 0, 0);
        return std::nullopt;
    }
    if (page == "Page_3P") return To("Page_Check", 0, 1, 0, 0, 0);
    if (page == "Page_Check") return To("Page_End_Ok", 0, 0, 1, 1, 0);
    return std::nullopt;
}

// From the later Wi-Fi pages this goes back past selections that offer no choice: a selector page
// is a target only with at least two entries, and networks are looked at before adapters.
std::optional<GoRequest> PrevRoute(const std::string& page) {
    if (page == "Page_WiFi_APSelector" || page == "Page_WiFi_Device_Selector") return To("Page_Welcome", 0, 1, 1, 0, 1);
    if (page == "Page_WiFi_WPS_Process") {
        if (AppData.JumpStartMode) {
            // With 1 network and 3 adapters this test fails and the next one leads to
            // Page_WiFi_Device_Selector; with 1 of each the target is Page_Welcome.
            if (WpsNetworks() >= 2) return To("Page_WiFi_APSelector", 1, 1, 1, 0, 0);
            if (WpsAdapters() >= 2) return To("Page_WiFi_Device_Selector", 1, 0, 1, 0, 0);
            return To("Page_Welcome", 0, 1, 1, 0, 0);
        }
        if (KeyNetworks() >= 2) return To("Page_WiFi_APSelector", 1, 1, 1, 0, 0);
        if (KeyAdapters() >= 2) return To("Page_WiFi_Device_Selector", 1, 0, 1, 0, 0);
        return To("Page_Welcome", 0, 1, 1, 0, 0);
    }
    // The same order of tests, but forced, so this page cannot refuse to be left.
    if (page == "Page_WiFi_DataWep") {
        if (KeyNetworks() >= 2) return To("Page_WiFi_APSelector", 1, 0, 1, 0, 1);
        if (KeyAdapters() >= 2) return To("Page_WiFi_Device_Selector", 1, 0, 1, 0, 1);
        return To("Page_Welcome", 0, 1, 1, 0, 1);
    }
    if (page == "Page_Eth_Info") return To("Page_WiFi2Eth_Error", 0, 1, 1, 0, 0);
    return std::nullopt;
}

void TFm_Frame_Manager::BNextClick() {
    TraceScope scope(CodeSite, "Frame Manager - BNextClick");
    BNext->SetEnabled(false);
    const std::string page = ActivePageName();
    // Next from the WPS failure page leaves the push-button road.
    if (page == "Page_WiFi_Warning_Secu") AppData.JumpStartMode = false;
    // The mode is cleared before the switch, so the target's events already see the new value, and
    // a later Next on Page_WiFi_APSelector leads to Page_WiFi_DataWep.
    if (std::optional<GoRequest> r = NextRoute(page)) Go(*this, *r);
    // Still disabled while a switch around this click runs (the check page
    // clicks Next itself at the end of its sequence).
    BNext->SetEnabled(!ButtonsProtected());
}

void TFm_Frame_Manager::BPrevClick() {
    TraceScope scope(CodeSite, "Frame Manager - BPrevClick");
    BPrev->SetEnabled(false);
    if (std::optional<GoRequest> r = PrevRoute(ActivePageName())) Go(*this, *r);
    BPrev->SetEnabled(!ButtonsProtected());
}

void TFm_Frame_Manager::BCancelClick() {
    TraceScope scope(CodeSite, "Frame Manager - BCancelClick");
    const std::string page = ActivePageName();
    bool reads_quit = SameText(BCancel->Caption(), Str("Button_Quit"));
    // Cancel in the middle of the run asks first; a button that reads quit, or any press on
    // Page_Welcome, goes straight to the end below.
    if (!reads_quit && page != "Page_Welcome") {
        if (shell::DialerSlot()) {
            CodeSite.Warning("Form Dialer Activated => None Cancel Action Accepted");
            return;
        }
        // Only a yes ends the run: the shortcut is removed and the finishing starts at step 3,
        // leaving out steps 1 and 2. Any other answer leaves the page as it is.
        if (shell::ShowDialog("", Str("MsgQuit_Text"), shell::kDialogWarning, false) == ui::kMrYes) {
            ManageAirnookDesktopShortcut(true);
            FinishingActions(3);
        }
        return;
    }
    // No switch follows, so GOFrame will not fire OnExit; it is fired here, without asking
    // CanExit. PageByName may give null, and it first builds the pages still waiting.
    if (TFm_Page* current = PageByName(page); current && current->OnExit()) current->OnExit()(MasterForm());
    FinishingActions(1);
}

}  // namespace wiz::wizard
