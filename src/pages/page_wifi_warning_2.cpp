#include "pages/page_wifi_warning_2.h"

#include "pages/wifi_details.h"
#include "shell/kit_switches.h"
#include "shell/lang_table.h"

namespace wiz::pages {

namespace {
constexpr ui::Color kPurple = 0x800080;
}

TFm_WiFi_Warning_2::TFm_WiFi_Warning_2()
    : wizard::TFm_Page("Fm_WiFi_Warning_2", "WiFi_Warning_2", "Frame_WiFi_Warning_2", "TFm_WiFi_Warning_2") {
    Html_Text = &Add<ui::HtmlLabel>(
        "Html_Text", "<b>Appuyer 2 fois</b> sur le bouton WiFi situé sur le côté droit de la Pellbox THD.");
    Html_Text->SetBounds(16, 8, 441, 64);
    Panel_Image = &Add<ui::Panel>("Panel_Image");
    Panel_Image->SetBounds(93, 76, 286, 100);
    Panel_Image->SetColor(kPurple);
    Panel_Image->SetTransparent(false);
    LImage = &Panel_Image->Add<ui::Label>("LImage", std::string("Image montant le bouton d'appairage et les leds en "
                                                                "mode WPA") +
                                                        shell::kLineBreak + "BMP (286x100)");
    LImage->SetBounds(8, 34, 270, 32);
    LImage->SetAlignment(ui::TextAlign::Center);
    LImage->SetWordWrap(true);
    LImage->SetFontColor(ui::kWhite);
    Html_TextLed = &Add<ui::HtmlLabel>(
        "Html_TextLed",
        "Le voyant WiFi de la Pellbox (4ème voyant) se met à clignoter. <BR>Si le voyant ne clignote pas, "
        "recommencez l’opération.");
    Html_TextLed->SetBounds(16, 184, 441, 32);
    Html_Text2 = &Add<ui::HtmlLabel>("Html_Text2", "Dès que le voyant WiFi clignote, cliquez sur \" Suivant > \".");
    Html_Text2->SetBounds(16, 220, 441, 44);
    Details = AddDetailsBox(*this, 272);
}

void TFm_WiFi_Warning_2::ApplyBackupText(ui::HtmlLabel& label, const char* key) {
    std::string text = Str(key);
    if (text.empty())
        CodeSite.Send(std::string("Frame WiFi_Warning_2 : Display Mode Kit Dongle Backup : SIB - ") + key + " = Empty");
    else label.SetCaption(text);
}

void TFm_WiFi_Warning_2::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    if (shell::DongleBackup()) {
        ApplyBackupText(*Html_Text, "Html_Text_Backup");
        ApplyBackupText(*Html_Text2, "Html_Text2_Backup");
    }
    ShowWiFiChoice(*Details.LWPS_Info_DeviceData, *Details.LWPS_Info_SSIDData);
}

}  // namespace wiz::pages
