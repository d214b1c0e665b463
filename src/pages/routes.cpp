// The navigation buttons' routes: each looks at the active page's name
// (compared exactly) and the run's state, and names the switch to ask for.
#include "pages/routes.h"

#include "base/text.h"
#include "shell/app_data.h"
#include "wifi/wifi_manager.h"
#include "wps/wps_manager.h"

namespace wiz::pages {

using shell::AppData;

namespace {

// Target with the flags in GOFrame order: previous, next, cancel, cancel as quit, forced.
GoRequest To(const char* target, bool p, bool n, bool c, bool q, bool f) { return GoRequest{target, p, n, c, q, f}; }

std::size_t WpsAdapters() { return wps::WpsManagerSlot() ? wps::WpsManagerSlot()->AdapterList().size() : 0; }
std::size_t WpsNetworks() { return wps::WpsManagerSlot() ? wps::WpsManagerSlot()->WPSAPList().size() : 0; }
std::size_t KeyNetworks() { return wifi::WiFiManagerSlot() ? wifi::WiFiManagerSlot()->APList().size() : 0; }
int KeyAdapters() { return wifi::WiFiManagerSlot() ? wifi::WiFiManagerSlot()->NbWiFiDevice() : 0; }

}  // namespace

std::optional<GoRequest> PlayerModeRoute() {
    switch (AppData().PlayerMode) {
        case shell::kPlayerNone: return To("Page_Check", 0, 1, 0, 0, 0);
        case shell::kPlayer2P:
        case shell::kPlayer3P: return To("Page_2P", 0, 1, 1, 0, 0);
        default: return std::nullopt;
    }
}

std::optional<GoRequest> NextRoute(const std::string& page) {
    if (page == "Page_Welcome") return To("Page_WiFi_Device_Selector", 1, 0, 1, 0, 0);
    if (page == "Page_WiFi_Device_Selector") return To("Page_WiFi_APSelector", 1, 0, 1, 0, 0);
    if (page == "Page_WiFi_APSelector")
        return To(AppData().JumpStartMode ? "Page_WiFi_WPS_Process" : "Page_WiFi_DataWep", 1, 0, 1, 0, 0);
    if (page == "Page_WiFi_Warning_Secu") return To("Page_WiFi_Device_Selector", 1, 0, 1, 0, 0);
    if (page == "Page_WiFi_DataWep") return PlayerModeRoute();
    if (page == "Page_WiFi2Eth_Error") return To("Page_WiFi_SSID_Error", 0, 0, 1, 1, 1);
    if (page == "Page_Eth_Info") return To("Page_Eth_DeviceSelector", 0, 1, 1, 0, 0);
    if (page == "Page_Eth_DeviceSelector") return PlayerModeRoute();
    if (page == "Page_2P") {
        if (AppData().PlayerMode == shell::kPlayer2P) return To("Page_Check", 0, 1, 0, 0, 0);
        if (AppData().PlayerMode == shell::kPlayer3P) return To("Page_3P", 0, 1, 1, 0, 0);
        return std::nullopt;
    }
    if (page == "Page_3P") return To("Page_Check", 0, 1, 0, 0, 0);
    if (page == "Page_Check") return To("Page_End_Ok", 0, 0, 1, 1, 0);
    return std::nullopt;
}

std::optional<GoRequest> PrevRoute(const std::string& page) {
    if (page == "Page_WiFi_APSelector" || page == "Page_WiFi_Device_Selector") return To("Page_Welcome", 0, 1, 1, 0, 1);
    if (page == "Page_WiFi_WPS_Process") {
        if (AppData().JumpStartMode) {
            if (WpsNetworks() >= 2) return To("Page_WiFi_APSelector", 1, 1, 1, 0, 0);
            if (WpsAdapters() >= 2) return To("Page_WiFi_Device_Selector", 1, 0, 1, 0, 0);
            return To("Page_Welcome", 0, 1, 1, 0, 0);
        }
        if (KeyNetworks() >= 2) return To("Page_WiFi_APSelector", 1, 1, 1, 0, 0);
        if (KeyAdapters() >= 2) return To("Page_WiFi_Device_Selector", 1, 0, 1, 0, 0);
        return To("Page_Welcome", 0, 1, 1, 0, 0);
    }
    if (page == "Page_WiFi_DataWep") {
        if (KeyNetworks() >= 2) return To("Page_WiFi_APSelector", 1, 0, 1, 0, 1);
        if (KeyAdapters() >= 2) return To("Page_WiFi_Device_Selector", 1, 0, 1, 0, 1);
        return To("Page_Welcome", 0, 1, 1, 0, 1);
    }
    if (page == "Page_Eth_Info") return To("Page_WiFi2Eth_Error", 0, 1, 1, 0, 0);
    return std::nullopt;
}

std::optional<GoRequest> NextClicked(const std::string& page) {
    // Next from the WPS failure page leaves the push-button road.
    if (page == "Page_WiFi_Warning_Secu") AppData().JumpStartMode = false;
    return NextRoute(page);
}

}  // namespace wiz::pages
