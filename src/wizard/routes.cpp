// The navigation buttons' routes: each handler looks at the active page's
// name (compared exactly) and asks GOFrame for the target.
#include "base/text.h"
#include "shell/app_data.h"
#include "shell/form_dialog.h"
#include "shell/manager_slots.h"
#include "wizard/frame_manager.h"

namespace wiz::wizard {

using shell::AppData;

namespace {

struct Flags {
    bool p, n, c, q, f;
};

void Go(TFm_Frame_Manager& m, const std::string& target, Flags fl) { m.GOFrame(target, fl.p, fl.n, fl.c, fl.q, fl.f); }

// The offer pages after a connection, by player mode.
void PlayerModeChoice(TFm_Frame_Manager& m) {
    switch (AppData.PlayerMode) {
        case shell::kPlayerNone: Go(m, "Page_Check", {0, 1, 0, 0, 0}); break;
        case shell::kPlayer2P:
        case shell::kPlayer3P: Go(m, "Page_2P", {0, 1, 1, 0, 0}); break;
        default: break;
    }
}

std::size_t WpsAdapters() { return shell::WpsManagerSlot() ? shell::WpsManagerSlot()->AdapterList().size() : 0; }
std::size_t WpsNetworks() { return shell::WpsManagerSlot() ? shell::WpsManagerSlot()->WPSAPList().size() : 0; }
std::size_t KeyNetworks() { return shell::WiFiManagerSlot() ? shell::WiFiManagerSlot()->APList().size() : 0; }
int KeyAdapters() { return shell::WiFiManagerSlot() ? shell::WiFiManagerSlot()->NbWiFiDevice() : 0; }

}  // namespace

void TFm_Frame_Manager::BNextClick() {
    TraceScope scope(CodeSite, "Frame Manager - BNextClick");
    BNext->SetEnabled(false);
    const std::string page = ActivePageName();
    if (page == "Page_Welcome") {
        Go(*this, "Page_WiFi_Device_Selector", {1, 0, 1, 0, 0});
    } else if (page == "Page_WiFi_Device_Selector") {
        Go(*this, "Page_WiFi_APSelector", {1, 0, 1, 0, 0});
    } else if (page == "Page_WiFi_APSelector") {
        Go(*this, AppData.JumpStartMode ? "Page_WiFi_WPS_Process" : "Page_WiFi_DataWep", {1, 0, 1, 0, 0});
    } else if (page == "Page_WiFi_Warning_Secu") {
        AppData.JumpStartMode = false;
        Go(*this, "Page_WiFi_Device_Selector", {1, 0, 1, 0, 0});
    } else if (page == "Page_WiFi_DataWep") {
        PlayerModeChoice(*this);
    } else if (page == "Page_WiFi2Eth_Error") {
        Go(*this, "Page_WiFi_SSID_Error", {0, 0, 1, 1, 1});
    } else if (page == "Page_Eth_Info") {
        Go(*this, "Page_Eth_DeviceSelector", {0, 1, 1, 0, 0});
    } else if (page == "Page_Eth_DeviceSelector") {
        PlayerModeChoice(*this);
    } else if (page == "Page_2P") {
        if (AppData.PlayerMode == shell::kPlayer2P) Go(*this, "Page_Check", {0, 1, 0, 0, 0});
        else if (AppData.PlayerMode == shell::kPlayer3P) Go(*this, "Page_3P", {0, 1, 1, 0, 0});
    } else if (page == "Page_3P") {
        Go(*this, "Page_Check", {0, 1, 0, 0, 0});
    } else if (page == "Page_Check") {
        Go(*this, "Page_End_Ok", {0, 0, 1, 1, 0});
    }
    BNext->SetEnabled(true);
}

void TFm_Frame_Manager::BPrevClick() {
    TraceScope scope(CodeSite, "Frame Manager - BPrevClick");
    BPrev->SetEnabled(false);
    const std::string page = ActivePageName();
    if (page == "Page_WiFi_APSelector" || page == "Page_WiFi_Device_Selector") {
        Go(*this, "Page_Welcome", {0, 1, 1, 0, 1});
    } else if (page == "Page_WiFi_WPS_Process") {
        if (AppData.JumpStartMode) {
            if (WpsNetworks() >= 2) Go(*this, "Page_WiFi_APSelector", {1, 1, 1, 0, 0});
            else if (WpsAdapters() >= 2) Go(*this, "Page_WiFi_Device_Selector", {1, 0, 1, 0, 0});
            else Go(*this, "Page_Welcome", {0, 1, 1, 0, 0});
        } else {
            if (KeyNetworks() >= 2) Go(*this, "Page_WiFi_APSelector", {1, 1, 1, 0, 0});
            else if (KeyAdapters() >= 2) Go(*this, "Page_WiFi_Device_Selector", {1, 0, 1, 0, 0});
            else Go(*this, "Page_Welcome", {0, 1, 1, 0, 0});
        }
    } else if (page == "Page_WiFi_DataWep") {
        if (KeyNetworks() >= 2) Go(*this, "Page_WiFi_APSelector", {1, 0, 1, 0, 1});
        else if (KeyAdapters() >= 2) Go(*this, "Page_WiFi_Device_Selector", {1, 0, 1, 0, 1});
        else Go(*this, "Page_Welcome", {0, 1, 1, 0, 1});
    } else if (page == "Page_Eth_Info") {
        Go(*this, "Page_WiFi2Eth_Error", {0, 1, 1, 0, 0});
    }
    BPrev->SetEnabled(true);
}

void TFm_Frame_Manager::BCancelClick() {
    TraceScope scope(CodeSite, "Frame Manager - BCancelClick");
    const std::string page = ActivePageName();
    bool reads_quit = SameText(BCancel->Caption(), Str("Button_Quit"));
    if (!reads_quit && page != "Page_Welcome") {
        if (shell::DialerSlot()) {
            CodeSite.Warning("Form Dialer Activated => None Cancel Action Accepted");
            return;
        }
        if (shell::ShowDialog("", Str("MsgQuit_Text"), shell::kDialogWarning, false) == ui::kMrYes) {
            ManageAirnookDesktopShortcut(true);
            FinishingActions(3);
        }
        return;
    }
    if (TFm_Page* current = PageByName(page); current && current->OnExit()) current->OnExit()(MasterForm());
    FinishingActions(1);
}

}  // namespace wiz::wizard
