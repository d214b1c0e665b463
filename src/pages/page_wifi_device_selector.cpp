#include "pages/page_wifi_device_selector.h"

#include "base/text.h"
#include "shell/app_data.h"
#include "shell/form_wait.h"
#include "wifi/wifi_manager.h"
#include "wizard/frame_manager.h"

namespace wiz::pages {

using shell::AppData;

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
    shell::Show_FormWait(Str("Msg_Wait_EnumDevice"));
    CodeSite.Send("JumpStartMode", AppData.JumpStartMode);
    // The adapters are the Wi-Fi manager's: without one, no adapter can be
    // found, and the road goes on as for a PC without Wi-Fi.
    if (!wifi::WiFiManagerSlot().Create()) {
        CodeSite.Error("WiFi Manager not available");
        if (Manager()) Manager()->GOFrame("Page_WiFi2Eth_Error", false, true, true, false, false);
        shell::Close_FormWait();
        return false;
    }
    CodeSite.Send("WiFi Manager", true);
    shell::Close_FormWait();
    return true;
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
    if (CBX_NetDevice->ItemIndex() < 0) return;
    // Selecting the adapter is the manager's: the list is filled only from
    // one, and Next shows once the manager holds the choice.
    CodeSite.Send("Device Clicked = " + CBX_NetDevice->SelectedText());
}

}  // namespace wiz::pages
