#pragma once
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_SSID_Error: the box's network was not found.
class TFm_WiFi_SSID_Error : public wizard::TFm_Page {
public:
    TFm_WiFi_SSID_Error();

    void DoOnBeforeDisplay(ui::Control* sender) override;

    ui::Picture* Img_Warning;
    ui::HtmlLabel* HTML_Text;
};

}  // namespace wiz::pages
