#include "pages/page_wifi_warning_1.h"

#include "pages/page_parts.h"

namespace wiz::pages {

TFm_WiFi_Warning_1::TFm_WiFi_Warning_1()
    : wizard::TFm_Page("Fm_WiFi_Warning_1", "WiFi_Warning_1", "Frame_WiFi_Warning_1", "TFm_WiFi_Warning_1") {
    Img_Warning = &Add<ui::Picture>("Img_Warning");
    Img_Warning->SetBounds(16, 16, 64, 64);
    PageDeviceError_HTML_sTItle =
        &Add<ui::HtmlLabel>("PageDeviceError_HTML_sTItle", "Vérifiez que le voyant WiFi est fixe");
    PageDeviceError_HTML_sTItle->SetBounds(96, 16, 361, 24);
    Html_Text = &Add<ui::HtmlLabel>("Html_Text");
    Html_Text->SetBounds(96, 48, 361, 32);
    Img_Assos_Process = &Add<ui::Picture>("Img_Assos_Process");
    Img_Assos_Process->SetBounds(36, 96, 400, 200);
    Img_Assos_Process->SetCenter(true);
}

void TFm_WiFi_Warning_1::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    LoadPicture(*Img_Warning, "", "Warning_Assos");
    LoadPicture(*Img_Assos_Process, "Assos_Process", "WiFiOn");
}

}  // namespace wiz::pages
