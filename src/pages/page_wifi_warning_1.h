#pragma once
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Warning_1: asks to check that the box's Wi-Fi LED is steady.
// Registered with the others; no route leads here.
class TFm_WiFi_Warning_1 : public wizard::TFm_Page {
public:
    TFm_WiFi_Warning_1();

    void DoOnBeforeDisplay(ui::Control* sender) override;

    ui::Picture* Img_Warning;
    ui::HtmlLabel* PageDeviceError_HTML_sTItle;
    ui::HtmlLabel* Html_Text;
    ui::Picture* Img_Assos_Process;
};

}  // namespace wiz::pages
