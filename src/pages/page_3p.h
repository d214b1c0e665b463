#pragma once
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_3P: television subscribers are referred to the decoder's guide.
class TFm_3p : public wizard::TFm_Page {
public:
    TFm_3p();

    void DoOnBeforeDisplay(ui::Control* sender) override;
    void DoOnAfterDisplay(ui::Control* sender) override;

    ui::HtmlLabel* HTML_Text;
    ui::Picture* ImgPoster;
};

}  // namespace wiz::pages
