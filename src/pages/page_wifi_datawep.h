#pragma once
#include "ui/control.h"
#include "ui/edit.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_DataWep: the Wi-Fi key typed twice, checked while typed and again
// at Next, then handed to the connection.
class TFm_WiFi_DataWep : public wizard::TFm_Page {
public:
    TFm_WiFi_DataWep();

    bool CanExit() override;
    void DoOnBeforeDisplay(ui::Control* sender) override;
    void DoOnAfterDisplay(ui::Control* sender) override;

    // The exit check of both fields (WEP keys when ForceWEP, else WPA).
    bool CheckFields();
    // Shared by both fields; they act on the field that raised them.
    void WepFieldChange(ui::Control& sender);
    void WepFieldKeyPress(ui::Control& sender, char32_t& key);

    // A field's validity is its font colour.
    static constexpr ui::Color kValid = 0x008000;    // RGB(0, 128, 0)
    static constexpr ui::Color kInvalid = 0xFF0000;  // RGB(255, 0, 0)
    static bool IsValid(const ui::Edit& field) { return field.GetFont().color == kValid; }

    ui::HtmlLabel* Html_Text;
    ui::Picture* Img_Stick;
    ui::GroupBox* GB_Wep;
    ui::HtmlLabel* HTML_Wep;
    ui::Edit* Wep1;
    ui::HtmlLabel* HTML_Wep_Confirm;
    ui::Edit* Wep1b;
    ui::GroupBox* GB_WPS_Info;
    ui::Label* LWPS_Info_DeviceData;
    ui::Label* LWPS_Info_SSIDData;

private:
    void SetValid(ui::Edit& field, bool valid);
    void ShowNext(bool show);
    bool InBounds(const ui::Edit& field) const;
    bool RefuseWep(const char* message_key);
};

}  // namespace wiz::pages
