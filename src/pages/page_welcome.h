#pragma once
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_Welcome: asks to switch the PC's Wi-Fi on and to check the box's Wi-Fi LED.
class TFm_Welcome : public wizard::TFm_Page {
public:
    TFm_Welcome();

    void DoOnBeforeDisplay(ui::Control* sender) override;
    void DoOnAfterDisplay(ui::Control* sender) override;

    ui::HtmlLabel* HTML_Text;
    ui::Picture* Img_Main;
    ui::HtmlLabel* HTML_Text2;
};

}  // namespace wiz::pages
