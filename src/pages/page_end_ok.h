#pragma once
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_End_OK: the last page; its title and text name the road taken and
// whether the installation assistant follows.
class TFm_End_OK : public wizard::TFm_Page {
public:
    TFm_End_OK();

    void DoOnBeforeDisplay(ui::Control* sender) override;
    void DoOnAfterDisplay(ui::Control* sender) override;

    // The assistant is enabled in the page manager's table and its file exists.
    bool AssistantAvailable() const;

    ui::HtmlLabel* HTML_Text;
};

}  // namespace wiz::pages
