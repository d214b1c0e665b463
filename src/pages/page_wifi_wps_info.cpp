#include "pages/page_wifi_wps_info.h"

#include "pages/page_parts.h"
#include "pages/wps_details.h"

namespace wiz::pages {

TFm_WiFi_WPS_Info::TFm_WiFi_WPS_Info()
    : wizard::TFm_Page("Fm_WiFi_WPS_Info", "WiFi_WPS_Info", "Frame_WiFi_WPS_Info", "TFm_WiFi_WPS_Info") {
    Html_Text =
        &Add<ui::HtmlLabel>("Html_Text", "<B>Appuyez 1 fois</B> sur le bouton WiFi situé en façade de la Pellbox THD.");
    Html_Text->SetBounds(16, 8, 441, 36);
    FlashPlayer = &AddFlashPlayer(*this, 48);
    Html_TextLed = &Add<ui::HtmlLabel>(
        "Html_TextLed",
        "Le voyant WiFi de la Pellbox THD se met à clignoter. <BR>Si le voyant ne clignote pas, recommencez "
        "l’opération.");
    Html_TextLed->SetBounds(16, 176, 441, 36);
    Html_Text2 = &Add<ui::HtmlLabel>("Html_Text2", "Dès que le voyant WiFi clignote, cliquez sur \" Suivant > \".");
    Html_Text2->SetBounds(16, 216, 441, 24);
    DetailsBox details = AddDetailsBox(*this, 252);
    GB_WPS_Info = details.GB_WPS_Info;
    LWPS_Info_DeviceData = details.LWPS_Info_DeviceData;
    LWPS_Info_SSIDData = details.LWPS_Info_SSIDData;
}

void TFm_WiFi_WPS_Info::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    ShowWpsMovieAndChoice(*FlashPlayer, *LWPS_Info_DeviceData, *LWPS_Info_SSIDData);
}

void TFm_WiFi_WPS_Info::DoOnDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnDisplay(sender);
    StartMovie(*FlashPlayer);
}

void TFm_WiFi_WPS_Info::DoOnExit(ui::Control* sender) {
    wizard::TFm_Page::DoOnExit(sender);
    StopMovie(*FlashPlayer);
}

}  // namespace wiz::pages
