#pragma once
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_WPS_WiFiOn: instruction page of the push-button road (the LEDs
// must be blue and steady).
class TFm_WiFi_WPS_WiFiOn : public wizard::TFm_Page {
public:
    TFm_WiFi_WPS_WiFiOn();

    void DoOnBeforeDisplay(ui::Control* sender) override;

    ui::HtmlLabel* PageDeviceError_HTML_sTItle;
    ui::HtmlLabel* Html_Text;
    ui::Picture* Img_Main;
    ui::Picture* ImgWarning;
};

}  // namespace wiz::pages
