#pragma once
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Svc_Error: another Wi-Fi manager keeps the Windows one from
// running. Every display after the first also shows a dialog.
class TFm_WiFi_Warning_Svc : public wizard::TFm_Page {
public:
    TFm_WiFi_Warning_Svc();

    void DoOnBeforeDisplay(ui::Control* sender) override;
    void DoOnAfterDisplay(ui::Control* sender) override;

    bool ShownBefore() const { return shown_before_; }

    ui::Picture* Img_Warning;
    ui::HtmlLabel* Html_TextSvcError;

private:
    bool shown_before_ = false;
};

}  // namespace wiz::pages
