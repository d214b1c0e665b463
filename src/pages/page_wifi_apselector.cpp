#include "pages/page_wifi_apselector.h"

#include "pages/page_parts.h"
#include "shell/app_data.h"
#include "shell/form_wait.h"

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
    shell::Show_FormWait(Str("Msg_Wait_EnumAP"));
    // The scan and its classification are the Wi-Fi manager's (key road) and
    // the WPS manager's (push-button road); with neither available the page
    // opens with its list as it is.
    CodeSite.Send("JumpStartMode", AppData.JumpStartMode);
    shell::Close_FormWait();
    return true;
}

void TFm_WiFi_APSelector::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    Img_Find_SSID->SetVisible(true);
    if (AppData.JumpStartMode) {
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
    // The choice is handed to the manager that filled the list; Next shows
    // once it holds it.
    CodeSite.Send("AP Clicked = " + LB_AP->SelectedText());
}

}  // namespace wiz::pages
