#include "pages/page_wifi_device_selector.h"

#include <cstdint>

#include "base/text.h"
#include "pages/key_road.h"
#include "shell/app_data.h"
#include "shell/form_wait.h"
#include "shell/tools.h"
#include "wifi/wifi_manager.h"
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
    // The service check and the driver date check (push-button road on a
    // system that can run it) come here, before the adapters are listed.
    if (!shell::Show_FormWait(Str("Msg_Wait_EnumDevice"))) {
        shell::Close_FormWait();
        return false;  // the program is ending
    }
    // The push-button road lists the WPS manager's adapters here; until it
    // exists every entry takes the key road, with the push-button mode off.
    TakeKeyRoad(CodeSite);
    return KeyRoadEnter();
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
    // The push-button road's manager refreshes its selected adapter here.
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

void TFm_WiFi_DeviceSelector::Go(const char* page, bool show_prev, bool show_next) {
    if (Manager()) Manager()->GOFrame(page, show_prev, show_next, true, false, false);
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
    // The push-button road selects the adapter by name in the WPS manager.
    wifi::WiFiManager* wifi = wifi::WiFiManagerSlot().Get();
    if (wifi) wifi->SetCurrWiFiDeviceIndex(index);
    const bool selected = wifi && wifi->CurrWiFiDeviceIndex() != -1;
    CodeSite.Send("CurrWiFiDeviceIndex Set", selected);
    if (Manager()) Manager()->BNext->SetVisible(selected);
}

}  // namespace wiz::pages
