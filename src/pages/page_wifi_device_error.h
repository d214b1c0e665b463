#pragma once
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Device_Error: no Wi-Fi adapter was found (the dongle kit has
// its own text).
class TFm_WiFi_Device_Error : public wizard::TFm_Page {
public:
    TFm_WiFi_Device_Error();

    void DoOnBeforeDisplay(ui::Control* sender) override;

    ui::Picture* Img_Warning;
    ui::HtmlLabel* HTML_Text;
};

}  // namespace wiz::pages
