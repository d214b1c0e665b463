#include "pages/page_wifi_datawep.h"

#include <string_view>

#include "base/text.h"
#include "pages/page_parts.h"
#include "pages/wifi_details.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/form_dialog.h"
#include "shell/kit_switches.h"
#include "ui/ui_host.h"
#include "wifi/profile.h"
#include "wifi/wifi_manager.h"
#include "wizard/frame_manager.h"

namespace wiz::pages {

using shell::AppData;

namespace {

constexpr int kMinKeyLength = 8;
constexpr int kWpaMaxLength = 63;
constexpr int kWepMaxLength = 13;

// Ctrl+C, Ctrl+V, Ctrl+X and the control code 12.
constexpr char32_t kCtrlC = 3, kCtrlV = 22, kCtrlX = 24, kCtrl12 = 12;

bool WepCharAllowed(char32_t c) {
    if (c == kCtrlC || c == kCtrlV || c == kCtrlX || c == kCtrl12 || c == U' ') return true;
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    return std::u32string_view(U"#$&()-<>?@[\\]_").find(c) != std::u32string_view::npos;
}

int Length(const ui::Edit& field) { return static_cast<int>(Utf8Length(field.Text())); }

}  // namespace

TFm_WiFi_DataWep::TFm_WiFi_DataWep()
    : wizard::TFm_Page("Fm_WiFi_DataWep", "WiFi_DataWep", "Frame_WiFi_DataWep", "TFm_WiFi_DataWep") {
    Html_Text = &Add<ui::HtmlLabel>("Html_Text",
                                    "Saisissez ci-dessous les caractères de la Clé WiFi se trouvant sur l'étiquette "
                                    "située sous votre Pellbox.");
    Html_Text->SetBounds(16, 4, 441, 32);
    Img_Stick = &Add<ui::Picture>("Img_Stick");
    Img_Stick->SetBounds(36, 40, 400, 100);
    Img_Stick->SetCenter(true);

    GB_Wep = &Add<ui::GroupBox>("GB_Wep", " Clé WiFi : ");
    GB_Wep->SetBounds(16, 148, 441, 92);
    HTML_Wep = &GB_Wep->Add<ui::HtmlLabel>("HTML_Wep", "Saisissez la Clé WiFi :");
    HTML_Wep->SetBounds(12, 26, 180, 20);
    Wep1 = &GB_Wep->Add<ui::Edit>("Wep1");
    Wep1->SetBounds(196, 24, 233, 21);
    HTML_Wep_Confirm = &GB_Wep->Add<ui::HtmlLabel>("HTML_Wep_Confirm", "Confirmez la Clé WiFi :");
    HTML_Wep_Confirm->SetBounds(12, 58, 180, 20);
    Wep1b = &GB_Wep->Add<ui::Edit>("Wep1b");
    Wep1b->SetBounds(196, 56, 233, 21);
    for (ui::Edit* field : {Wep1, Wep1b}) {
        field->SetTag(kMinKeyLength);
        field->SetMaxLength(kWpaMaxLength);
        SetValid(*field, false);  // empty: not a key yet
        field->OnChange = [this](ui::Control& c) { WepFieldChange(c); };
        field->OnKeyPress = [this](ui::Control& c, char32_t& key) { WepFieldKeyPress(c, key); };
    }

    DetailsBox details = AddDetailsBox(*this, 252);
    GB_WPS_Info = details.GB_WPS_Info;
    LWPS_Info_DeviceData = details.LWPS_Info_DeviceData;
    LWPS_Info_SSIDData = details.LWPS_Info_SSIDData;
}

void TFm_WiFi_DataWep::SetValid(ui::Edit& field, bool valid) { field.SetFontColor(valid ? kValid : kInvalid); }

void TFm_WiFi_DataWep::ShowNext(bool show) {
    if (Manager()) Manager()->BNext->SetVisible(show);
}

bool TFm_WiFi_DataWep::InBounds(const ui::Edit& field) const {
    int len = Length(field);
    return len >= field.Tag() && len <= field.MaxLength();
}

void TFm_WiFi_DataWep::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    LoadPicture(*Img_Stick, "Key_WEP", "Key_WEP");
    ShowWiFiChoice(*LWPS_Info_DeviceData, *LWPS_Info_SSIDData);
}

void TFm_WiFi_DataWep::DoOnAfterDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnAfterDisplay(sender);
    Wep1->SetFocus();
    ShowNext(IsValid(*Wep1) && IsValid(*Wep1b));
    Refresh();
}

void TFm_WiFi_DataWep::WepFieldChange(ui::Control& sender) {
    auto& field = static_cast<ui::Edit&>(sender);
    if (!InBounds(field)) {
        SetValid(field, false);
    } else if (&field == Wep1) {
        SetValid(*Wep1, true);
    }
    SetValid(*Wep1b, SameText(Wep1b->Text(), Wep1->Text()));
    ShowNext(IsValid(*Wep1) && IsValid(*Wep1b));
}

void TFm_WiFi_DataWep::WepFieldKeyPress(ui::Control& sender, char32_t& key) {
    if (key == ui::kKeyBackspace) {
        if (&sender == Wep1b && Wep1b->Text().empty()) {
            // Back into the key field, ready to correct its end.
            Wep1->SetFocus();
            int keep = Wep1->MaxLength() - 1;
            if (keep >= 0 && Length(*Wep1) > keep)
                Wep1->SetText(Utf8Left(Wep1->Text(), static_cast<std::size_t>(keep)));
            Wep1->SetSelStart(keep);
            key = 0;
        }
        return;
    }
    if (!AppData().ForceWEP) return;
    if (!WepCharAllowed(key)) {
        key = 0;
        ui::Beep();
    }
}

bool TFm_WiFi_DataWep::RefuseWep(const char* message_key) {
    ui::Beep();
    shell::ShowDialog("", Str(message_key), shell::kDialogWarning, true);
    Wep1->SetFocus();
    return false;
}

bool TFm_WiFi_DataWep::CheckFields() {
    TraceScope scope(CodeSite, "Frame " + Label() + " - CheckFields");
    if (AppData().ForceWEP) {
        CodeSite.Send("Key Type = WEP");
        Wep1->SetMaxLength(kWepMaxLength);
        Wep1b->SetMaxLength(kWepMaxLength);
        if (!InBounds(*Wep1) || !InBounds(*Wep1b)) return RefuseWep("Msg_Error_Wep_Empty");
        if (!SameText(Wep1->Text(), Wep1b->Text())) return RefuseWep("Msg_Error_Wep_Edit");
        return true;
    }
    CodeSite.Send("Key Type = WPA");
    for (ui::Edit* field : {Wep1, Wep1b}) {
        field->SetMaxLength(kWpaMaxLength);
        field->SetTag(kMinKeyLength);
    }
    SetValid(*Wep1, Length(*Wep1) >= kMinKeyLength);
    SetValid(*Wep1b, Length(*Wep1b) >= kMinKeyLength && SameText(Wep1b->Text(), Wep1->Text()));
    return IsValid(*Wep1) && IsValid(*Wep1b);
}

bool TFm_WiFi_DataWep::CanExit() {
    TraceScope scope(CodeSite, "Frame " + Label() + " - CanExit");
    if (!CheckFields()) {
        CodeSite.Send("Key Fields Valid", false);
        return false;
    }
    wifi::SetProfileKey(Wep1->Text());
    // The manager shows the connection's progress and waits for an address;
    // without one there is nothing to connect with.
    wifi::TDHCPStatus status = wifi::DHCP_None;
    wifi::WiFiManager* wifi = wifi::WiFiManagerSlot().Get();
    if (!wifi) CodeSite.Error("WiFi Manager not available");
    const bool connected = wifi && wifi->WiFi_Connection(status);
    if (shell::Application.Terminated()) return false;  // the program is ending
    CodeSite.Send("WiFi_Connection", connected);
    CodeSite.Send("DHCP Status", static_cast<long long>(status));
    if (connected) return true;
    const bool no_address = status == wifi::DHCP_None || status == wifi::DHCP_Error;
    if (wizard::TFm_Frame_Manager* m = Manager()) {
        if (no_address && shell::EthernetMode()) m->GOFrame("Page_WiFi2Eth_Error", false, true, true, false, true);
        else m->GOFrame("Page_WiFi_Cx_Error", false, false, true, true, true);
    }
    return false;
}

}  // namespace wiz::pages
