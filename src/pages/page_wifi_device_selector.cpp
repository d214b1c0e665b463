#include "pages/page_wifi_device_selector.h"

#include <cstdint>
#include <optional>

#include "base/text.h"
#include "pages/driver_dates.h"
#include "pages/key_road.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/form_wait.h"
#include "shell/kit_switches.h"
#include "shell/tools.h"
#include "wifi/wifi_manager.h"
#include "wps/wps_manager.h"
#include "wizard/frame_manager.h"

namespace wiz::pages {

using shell::AppData;

namespace {
// The library finds its adapters in this time after its start.
constexpr std::uint32_t kStartSettleMs = 2000;
}  // namespace

TFm_WiFi_DeviceSelector::TFm_WiFi_DeviceSelector()
    : wizard::TFm_Page("Fm_WiFi_DeviceSelector", "WiFi_DeviceSelector", "Frame_WiFi_DeviceSelector",
                       "TFm_WiFi_DeviceSelector") {
    HTML_TextHaut = &Add<ui::HtmlLabel>(
        "HTML_TextHaut",
        "Plusieurs périphériques WiFi ont été détectés sur votre poste.<BR>Veuillez maintenant le sélectionner puis "
        "cliquer sur \" Suivant >\".</B>");
    HTML_TextHaut->SetBounds(16, 8, 441, 48);
    HTML_TextList = &Add<ui::HtmlLabel>("HTML_TextList", "Liste des périphériques WiFi  :");
    HTML_TextList->SetBounds(16, 72, 441, 20);
    CBX_NetDevice = &Add<ui::ListBox>("CBX_NetDevice");
    CBX_NetDevice->SetBounds(16, 96, 441, 160);
    CBX_NetDevice->SetSorted(false);  // item index = index in the manager's list
    CBX_NetDevice->OnClick = [this](ui::Control&) { CBX_NetDeviceClick(); };
}

bool TFm_WiFi_DeviceSelector::CanEnter() {
    TraceScope scope(CodeSite, "Frame " + Label() + " - CanEnter");
    CodeSite.Send("JumpStartMode", AppData().JumpStartMode);
    // Later Windows versions do not count: the push-button stack knows XP
    // from its second service pack, and Vista.
    const bool wps_capable = AppData().IsXPSP2 || AppData().IsXPSP3 || AppData().IsVista;
    if (wps_capable && AppData().JumpStartMode) {
        if (!ServiceCheck()) return false;
        if (!DriverDateCheck()) return false;
    }
    if (!shell::Show_FormWait(Str("Msg_Wait_EnumDevice"))) {
        shell::Close_FormWait();
        return false;  // the program is ending
    }
    return AppData().JumpStartMode ? WpsRoadEnter() : KeyRoadEnter();
}

bool TFm_WiFi_DeviceSelector::ServiceCheck() {
    TraceScope scope(CodeSite, "Frame " + Label() + " - ServiceCheck");
    wps::WpsManager* wps = wps::WpsManagerSlot().Create();
    if (!wps) {
        // The push-button road fails on its own further on without a manager.
        CodeSite.Error("WPS Manager not available : wireless service not checked");
        return true;
    }
    const bool started = wps->Is_Wireless_Service_Started();
    if (shell::Application.Terminated()) {
        wps::WpsManagerSlot().Reset();
        return false;  // the program is ending
    }
    CodeSite.Send("Wireless Service Started", started);
    if (!started) Go("Page_WiFi_Svc_Error", false, false, true);
    // The manager was made for the question only; the road makes another.
    wps::WpsManagerSlot().Reset();
    return started;
}

bool TFm_WiFi_DeviceSelector::DriverDateCheck() {
    TraceScope scope(CodeSite, "Frame " + Label() + " - DriverDateCheck");
    if (!shell::Show_FormWait(Str("Msg_Wait_AnalyzeDriver"))) {
        shell::Close_FormWait();
        return false;  // the program is ending
    }
    AcceptedDrivers.clear();
    DriverCheck check =
        CheckNetDrivers(Str(AppData().IsVista ? "Param_Vista_DriverDate" : "Param_XP_DriverDate"), CodeSite);
    shell::Close_FormWait();
    if (check.ending) return false;
    AcceptedDrivers = std::move(check.accepted);
    CodeSite.Send("Accepted Drivers", static_cast<long long>(AcceptedDrivers.size()));
    // No adapter the push-button stack can drive: the key road, in this entry.
    if (AcceptedDrivers.empty()) TakeKeyRoad(CodeSite);
    return true;
}

bool TFm_WiFi_DeviceSelector::WpsRoadEnter() {
    TraceScope scope(CodeSite, "Frame " + Label() + " - WpsRoadEnter");
    // The push-button road's own loop figure starts here.
    Loop().StartPumpGapSection();
    wps::WpsManager* wps = wps::WpsManagerSlot().Create();
    const bool usable = wps && wps->StartJumpStart_API() && wps->TestJumpStart_API();
    if (shell::Application.Terminated()) {
        shell::Close_FormWait();
        return false;  // the program is ending
    }
    if (!usable) {
        if (!wps) CodeSite.Error("WPS Manager not available");
        AppData().JumpStartMode = false;
        CodeSite.Warning("JumpStart API not usable : JumpStartMode off");
        shell::Close_FormWait();
        Go("Page_WiFi_Warning_Secu", false, true, true);
        return false;
    }
    wps->AdapterList_Refresh();
    if (shell::Application.Terminated()) {
        shell::Close_FormWait();
        return false;  // the program is ending
    }
    // Adapters whose driver failed the date check go.
    for (std::size_t i = wps->AdapterList().size(); i-- > 0;) {
        if (CheckDeviceIsOK(wps->AdapterList()[i])) continue;
        CodeSite.Send("WPS Device Rejected = " + wps->AdapterList()[i]);
        wps->DeleteAdapter(i);
    }
    const std::vector<std::string> adapters = wps->AdapterList();
    CodeSite.Send("NbWPSDevice", static_cast<long long>(adapters.size()));
    if (adapters.empty()) {
        shell::Close_FormWait();
        Go("Page_WiFi_Warning_Secu", false, true);
        return false;
    }
    std::optional<std::string> chosen;
    if (adapters.size() == 1) {
        chosen = adapters[0];
    } else if (shell::DongleMode()) {
        // An empty default names no adapter.
        const std::string wanted = wps->GetConfigString("Param_Default_Device");
        for (const std::string& name : adapters) {
            if (wanted.empty() || !ContainsText(name, wanted)) continue;
            chosen = name;
            break;
        }
    }
    if (chosen) {
        const bool selected = wps->Adapter_Select(*chosen);
        CodeSite.Send("WPS Device Selected = " + *chosen, selected);
        shell::Close_FormWait();
        Go("Page_WiFi_APSelector", true, false);
        return false;
    }
    CBX_NetDevice->Clear();
    for (const std::string& name : adapters) CBX_NetDevice->AddItem(name);
    CBX_NetDevice->SetItemIndex(-1);
    shell::Close_FormWait();
    return true;
}

bool TFm_WiFi_DeviceSelector::KeyRoadEnter() {
    TraceScope scope(CodeSite, "Frame " + Label() + " - KeyRoadEnter");
    // A new manager on every entry, so the adapters are listed afresh.
    wifi::ReleaseWiFiManager();
    wifi::WiFiManager* wifi = wifi::WiFiManagerSlot().Create();
    if (!wifi) {
        // Without a manager no adapter can be found: as for a PC without Wi-Fi.
        CodeSite.Error("WiFi Manager not available");
        return RefuseTo("Page_WiFi2Eth_Error", false, true);
    }
    wifi->SetCodeSiteSpeak(CodeSite.Enabled());
    wifi->LinkLanguage(Manager() ? Manager()->MasterLangDispatch() : MasterLangDispatch());
    // Back from the push-button road: its adapter is restarted first.
    if (wps::WpsManager* wps = wps::WpsManagerSlot().Get()) {
        wps->Refresh_Adapter_Config("");
        if (shell::Application.Terminated()) {
            shell::Close_FormWait();
            return false;  // the program is ending
        }
    }
    wifi->Start_WiFiAPI();
    if (!shell::PumpedWait(kStartSettleMs)) {
        shell::Close_FormWait();
        return false;  // the program is ending
    }
    // The main window frees the manager when it closes, which may have
    // happened during the wait.
    wifi = wifi::WiFiManagerSlot().Get();
    if (!wifi) {
        shell::Close_FormWait();
        return false;
    }
    const int adapters = wifi->NbWiFiDevice();
    CodeSite.Send("NbWiFiDevice", static_cast<long long>(adapters));
    if (adapters < 1) return RefuseTo("Page_WiFi2Eth_Error", false, true);
    if (adapters == 1) return RefuseTo("Page_WiFi_APSelector", true, false);
    if (wifi->ModeUSBDongle()) {
        CodeSite.Send("USB Dongle Selected = " + wifi->CurrDeviceName());
        // The next page's own wait text takes over the wait window.
        Go("Page_WiFi_APSelector", true, false);
        return false;
    }
    CBX_NetDevice->Clear();
    for (const std::string& name : wifi->DeviceList()) CBX_NetDevice->AddItem(name);
    CBX_NetDevice->SetItemIndex(-1);
    shell::Close_FormWait();
    return true;
}

void TFm_WiFi_DeviceSelector::Go(const char* page, bool show_prev, bool show_next, bool quit) {
    if (Manager()) Manager()->GOFrame(page, show_prev, show_next, true, quit, false);
}

bool TFm_WiFi_DeviceSelector::RefuseTo(const char* page, bool show_prev, bool show_next) {
    Go(page, show_prev, show_next);
    shell::Close_FormWait();
    return false;
}

bool TFm_WiFi_DeviceSelector::CanExit() {
    TraceScope scope(CodeSite, "Frame " + Label() + " - CanExit");
    bool ok = CBX_NetDevice->Count() == 0 || CBX_NetDevice->ItemIndex() >= 0;
    CodeSite.Send("Device Selected", ok);
    return ok;
}

void TFm_WiFi_DeviceSelector::DoOnEnter(ui::Control* sender) {
    wizard::TFm_Page::DoOnEnter(sender);
    Flag = false;
}

void TFm_WiFi_DeviceSelector::DoOnAfterDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnAfterDisplay(sender);
    Refresh();
}

void TFm_WiFi_DeviceSelector::ReleaseFrame() {
    TraceScope scope(CodeSite, "Frame Generic - ReleaseFrame");
    AcceptedDrivers.clear();
}

bool TFm_WiFi_DeviceSelector::CheckDeviceIsOK(const std::string& name) const {
    for (const std::string& accepted : AcceptedDrivers)
        if (SameText(name, accepted) || ContainsText(accepted, name)) return true;
    return false;
}

void TFm_WiFi_DeviceSelector::CBX_NetDeviceClick() {
    const int index = CBX_NetDevice->ItemIndex();
    if (index < 0) return;
    CodeSite.Send("Device Clicked = " + CBX_NetDevice->SelectedText());
    if (AppData().JumpStartMode) {
        wps::WpsManager* wps = wps::WpsManagerSlot().Get();
        const bool selected = wps && wps->Adapter_Select(CBX_NetDevice->SelectedText());
        CodeSite.Send("WPS Device Selected", selected);
        if (Manager()) Manager()->BNext->SetVisible(selected);
        return;
    }
    wifi::WiFiManager* wifi = wifi::WiFiManagerSlot().Get();
    if (wifi) wifi->SetCurrWiFiDeviceIndex(index);
    const bool selected = wifi && wifi->CurrWiFiDeviceIndex() != -1;
    CodeSite.Send("CurrWiFiDeviceIndex Set", selected);
    if (Manager()) Manager()->BNext->SetVisible(selected);
}

}  // namespace wiz::pages
