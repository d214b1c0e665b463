#include "pages/page_wifi_apselector.h"

#include "pages/key_road.h"
#include "pages/page_parts.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/form_wait.h"
#include "wifi/wifi_manager.h"
#include "wizard/frame_manager.h"

namespace wiz::pages {

using shell::AppData;

TFm_WiFi_APSelector::TFm_WiFi_APSelector()
    : wizard::TFm_Page("Fm_WiFi_APSelector", "WiFi_APSelector", "Frame_WiFi_APSelector", "TFm_WiFi_APSelector") {
    HTML_Text = &Add<ui::HtmlLabel>("HTML_Text", "<B><FONT size=\"12\">Choix du réseau WiFi WPS</FONT></B>");
    HTML_Text->SetBounds(16, 8, 441, 24);
    HTMDetail = &Add<ui::HtmlLabel>("HTMDetail");
    HTMDetail->SetBounds(16, 36, 441, 48);
    LB_AP = &Add<ui::ListBox>("LB_AP");
    LB_AP->SetBounds(16, 92, 441, 108);
    LB_AP->SetSorted(true);
    LB_AP->OnClick = [this](ui::Control&) { LB_APClick(); };
    HTMLabel1 = &Add<ui::HtmlLabel>(
        "HTMLabel1",
        "<B>Sélectionnez votre réseau. Vous trouverez le nom du réseau par défaut sur l'étiquette située sous votre "
        "Pellbox THD.</B>");
    HTMLabel1->SetBounds(16, 206, 441, 36);
    Img_Find_SSID = &Add<ui::Picture>("Img_Find_SSID");
    Img_Find_SSID->SetBounds(36, 250, 400, 110);
    Img_Find_SSID->SetCenter(true);
}

bool TFm_WiFi_APSelector::CanEnter() {
    TraceScope scope(CodeSite, "Frame " + Label() + " - CanEnter");
    CodeSite.Send("JumpStartMode", AppData().JumpStartMode);
    if (!shell::Show_FormWait(Str("Msg_Wait_EnumAP"))) {
        shell::Close_FormWait();
        return false;  // the program is ending
    }
    // The push-button road asks the WPS manager for its networks here; until
    // it exists every entry takes the key road, with the push-button mode off.
    TakeKeyRoad(CodeSite);
    return KeyRoadEnter();
}

bool TFm_WiFi_APSelector::KeyRoadEnter() {
    TraceScope scope(CodeSite, "Frame " + Label() + " - KeyRoadEnter");
    // The adapter page made the manager; without one there is no adapter.
    wifi::WiFiManager* wifi = wifi::WiFiManagerSlot().Get();
    const int result = wifi ? wifi->WiFi_Initialize() : wifi::kInitNoAdapter;
    shell::Close_FormWait();
    if (shell::Application.Terminated()) return false;  // the program is ending
    CodeSite.Send("WiFi_Initialize", static_cast<long long>(result));
    wizard::TFm_Frame_Manager* m = Manager();
    switch (result) {
        case wifi::kInitNoAdapter:
            if (m) m->GOFrame("Page_WiFi2Eth_Error", false, true, true, false, false);
            return false;
        case wifi::kInitOneNetwork:
            // The manager has chosen the network; the key page takes it as is.
            if (m) m->GOFrame("Page_WiFi_DataWep", true, false, true, false, true);
            return false;
        case wifi::kInitNoNetwork:
            if (m) m->GOFrame("Page_WiFi_SSID_Error", false, false, true, true, true);
            return false;
        case wifi::kInitSeveralNetworks:
            LB_AP->Clear();
            for (const std::string& ssid : wifi->APList()) LB_AP->AddItem(ssid);
            LB_AP->SetItemIndex(-1);
            return true;
        default: return false;
    }
}

void TFm_WiFi_APSelector::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    Img_Find_SSID->SetVisible(true);
    if (AppData().JumpStartMode) {
        HTML_Text->SetCaption(Str("Title_JumpStart"));
        HTMDetail->SetCaption(Str("Text_JumpStart"));
        LoadPicture(*Img_Find_SSID, "SSID_WPS", "SSID_WPS");
    } else {
        HTML_Text->SetCaption(Str("Title_Wep"));
        HTMDetail->SetCaption(Str("Text_Wep"));
        LoadPicture(*Img_Find_SSID, "SSID_WEP", "SSID_WEP");
    }
}

void TFm_WiFi_APSelector::DoOnAfterDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnAfterDisplay(sender);
    Refresh();
}

void TFm_WiFi_APSelector::LB_APClick() {
    if (LB_AP->ItemIndex() < 0) return;
    CodeSite.Send("AP Clicked = " + LB_AP->SelectedText());
    // The push-button road selects the network in the WPS manager.
    wifi::WiFiManager* wifi = wifi::WiFiManagerSlot().Get();
    if (wifi) wifi->SetSelectedAP(LB_AP->SelectedText());
    const bool selected = wifi && !wifi->SelectedAP().empty();
    if (Manager()) Manager()->BNext->SetVisible(selected);
}

}  // namespace wiz::pages
