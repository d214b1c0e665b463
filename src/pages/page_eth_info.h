#pragma once
#include "ui/animated_bitmap.h"
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_Eth_Info: shows, with a movie, how to cable the computer to the box.
class TFm_Eth_Info : public wizard::TFm_Page {
public:
    TFm_Eth_Info();

    void DoOnBeforeDisplay(ui::Control* sender) override;
    void DoOnDisplay(ui::Control* sender) override;
    void DoOnExit(ui::Control* sender) override;

    ui::HtmlLabel* HTML_Text;
    ui::AnimatedBitmap* FlashPlayer;
};

}  // namespace wiz::pages
