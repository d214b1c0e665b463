#pragma once
#include <string>

#include "ui/animated_bitmap.h"
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_1P: how to plug telephones into the wall socket.
class TFm_1p : public wizard::TFm_Page {
public:
    TFm_1p();

    void DoOnExit(ui::Control* sender) override;
    void DoOnDisplay(ui::Control* sender) override;
    void DoOnBeforeDisplay(ui::Control* sender) override;
    void DoOnAfterDisplay(ui::Control* sender) override;

    ui::HtmlLabel* HTML_Text;
    ui::AnimatedBitmap* FlashPlayer;  // hidden, given no movie

private:
    std::string form_text_;
};

}  // namespace wiz::pages
