#include "pages/page_wifi_apselector.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "pages/page_parts.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/form_wait.h"
#include "wifi/wifi_manager.h"
#include "wizard/frame_manager.h"
#include "wps/wps_manager.h"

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
    return AppData().JumpStartMode ? WpsRoadEnter() : KeyRoadEnter();
}

std::string TFm_WiFi_APSelector::WpsShownName(const std::string& ssid) {
    // A fifth character "-" ends a six-character marker the list leaves out.
    if (ssid.size() >= 5 && ssid[4] == '-') return ssid.size() > 6 ? ssid.substr(6) : std::string();
    return ssid;
}

bool TFm_WiFi_APSelector::WpsRoadEnter() {
    TraceScope scope(CodeSite, "Frame " + Label() + " - WpsRoadEnter");
    // The adapter page made the manager; without one no network can be found.
    wps::WpsManager* wps = wps::WpsManagerSlot().Get();
    if (wps) wps->APList_Refresh();
    shell::Close_FormWait();
    if (shell::Application.Terminated()) return false;  // the program is ending
    const std::size_t networks = wps ? wps->WPSAPList().size() : 0;
    CodeSite.Send("NbWPSAP", static_cast<long long>(networks));
    wizard::TFm_Frame_Manager* m = Manager();
    if (networks == 0) {
        if (!wps) CodeSite.Error("WPS Manager not available");
        AppData().JumpStartMode = false;
        CodeSite.Warning("None WPS AP : JumpStartMode off");
        if (m) m->GOFrame("Page_WiFi_Warning_Secu", false, true, true, false, false);
        return false;
    }
    if (networks == 1) {
        // Selected as the scan named it, marker included.
        const std::string ssid = wps->WPSAPList()[0];
        const bool selected = wps->AP_Select(ssid);
        if (shell::Application.Terminated()) return false;  // the program is ending
        CodeSite.Send("WPS AP Selected = " + ssid, selected);
        if (m) m->GOFrame("Page_WiFi_WPS_Process", true, false, true, false, false);
        return false;
    }
    std::vector<std::string>& list = wps->EditWPSAPList();
    std::stable_sort(list.begin(), list.end(),
                     [](const std::string& a, const std::string& b) { return LowerCase(a) < LowerCase(b); });
    LB_AP->Clear();
    for (const std::string& ssid : list) LB_AP->AddItem(WpsShownName(ssid));
    LB_AP->SetItemIndex(-1);
    return true;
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
    if (AppData().JumpStartMode) {
        wps::WpsManager* wps = wps::WpsManagerSlot().Get();
        const bool selected = wps && wps->AP_Select(LB_AP->SelectedText());
        CodeSite.Send("WPS AP Selected", selected);
        if (Manager()) Manager()->BNext->SetVisible(selected);
        return;
    }
    wifi::WiFiManager* wifi = wifi::WiFiManagerSlot().Get();
    if (wifi) wifi->SetSelectedAP(LB_AP->SelectedText());
    const bool selected = wifi && !wifi->SelectedAP().empty();
    if (Manager()) Manager()->BNext->SetVisible(selected);
}

}  // namespace wiz::pages
