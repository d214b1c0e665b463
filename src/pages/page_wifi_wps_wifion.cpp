#include "pages/page_wifi_wps_wifion.h"

#include "pages/page_parts.h"

namespace wiz::pages {

TFm_WiFi_WPS_WiFiOn::TFm_WiFi_WPS_WiFiOn()
    : wizard::TFm_Page("Fm_WiFi_WPS_WiFiOn", "WiFi_WPS_WiFiOn", "Frame_WiFi_WPS_WiFiOn", "TFm_WiFi_WPS_WiFiOn") {
    PageDeviceError_HTML_sTItle =
        &Add<ui::HtmlLabel>("PageDeviceError_HTML_sTItle", "Vérifiez que les voyants sont bleus et fixes");
    PageDeviceError_HTML_sTItle->SetBounds(16, 8, 441, 24);
    Html_Text = &Add<ui::HtmlLabel>("Html_Text");
    Html_Text->SetBounds(16, 40, 441, 40);
    Img_Main = &Add<ui::Picture>("Img_Main");
    Img_Main->SetBounds(36, 88, 400, 200);
    Img_Main->SetCenter(true);
    ImgWarning = &Add<ui::Picture>("ImgWarning");
    ImgWarning->SetBounds(204, 298, 64, 64);
    ImgWarning->SetCenter(true);
}

void TFm_WiFi_WPS_WiFiOn::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    // No bitmap "WPS_WiFiOn" is built in: the picture shows only from the skin folder.
    LoadPicture(*Img_Main, "Assos_Process", "WPS_WiFiOn");
    LoadPicture(*ImgWarning, "Warning_Assos", "Warning_Assos");
}

}  // namespace wiz::pages
