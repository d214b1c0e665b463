#include "pages/page_wifi_device_error.h"

#include "pages/page_parts.h"
#include "shell/kit_switches.h"

namespace wiz::pages {

TFm_WiFi_Device_Error::TFm_WiFi_Device_Error()
    : wizard::TFm_Page("Fm_WiFi_Device_Error", "WiFi_Device_Error", "Frame_WiFi_Device_Error",
                       "TFm_WiFi_Device_Error") {
    Img_Warning = &Add<ui::Picture>("Img_Warning");
    Img_Warning->SetBounds(16, 16, 64, 64);
    HTML_Text = &Add<ui::HtmlLabel>(
        "HTML_Text",
        "Aucun périphérique WiFi n'a été détecté sur votre ordinateur.<BR><BR>Si vous utilisez le WiFi intégré de "
        "votre ordinateur, vérifiez qu'il est bien activé.<BR><BR>Une fois cette vérification faite, cliquez sur "
        "\" Quitter \" pour quitter l'application, puis relancez-la à l'aide du raccourci \" Reprendre "
        "l'installation de la Pellbox \" présent sur le bureau.");
    HTML_Text->SetBounds(96, 16, 361, 200);
}

void TFm_WiFi_Device_Error::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    LoadPicture(*Img_Warning, "", "Warning");
    if (shell::DongleMode()) {
        std::string dongle = Str("HTML_Text_Dongle");
        if (dongle.empty())
            CodeSite.Send("Frame WiFi_Device_Error : Display Mode Kit Dongle : SIB - Html_Text_Dongle = Empty");
        else HTML_Text->SetCaption(dongle);
    }
}

}  // namespace wiz::pages
