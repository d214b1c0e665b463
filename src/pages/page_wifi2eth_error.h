#pragma once
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi2Eth_Error: Wi-Fi failed; the user may connect by cable
// instead. Without the Ethernet kit the wizard lands on the no-adapter page.
class TFm_WiFi2Eth_Error : public wizard::TFm_Page {
public:
    TFm_WiFi2Eth_Error();

    bool CanEnter() override;
    void DoOnBeforeDisplay(ui::Control* sender) override;
    void BGo2EthClick();

    ui::Picture* Img_Warning;
    ui::HtmlLabel* HTML_Text;
    ui::HtmlLabel* HTMLabel1;
    ui::GlassButton* BGo2Eth;
};

}  // namespace wiz::pages
