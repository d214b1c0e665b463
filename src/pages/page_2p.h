#pragma once
#include "ui/animated_bitmap.h"
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_2P: how to connect a telephone to the box's telephone adapter.
class TFm_2p : public wizard::TFm_Page {
public:
    TFm_2p();

    void DoOnExit(ui::Control* sender) override;
    void DoOnDisplay(ui::Control* sender) override;
    void DoOnBeforeDisplay(ui::Control* sender) override;
    void DoOnAfterDisplay(ui::Control* sender) override;

    ui::HtmlLabel* HTML_Text;
    ui::AnimatedBitmap* FlashPlayer;
};

}  // namespace wiz::pages
