#pragma once
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Warning_Secu: the WPS attempt failed; the user may connect by
// key (Next) or try WPS again ("Recommencer").
class TFm_WiFi_Warning_Secu : public wizard::TFm_Page {
public:
    TFm_WiFi_Warning_Secu();

    void DoOnBeforeDisplay(ui::Control* sender) override;
    void BRestartEasyWiFiClick();

    ui::Picture* Img_Warning;
    ui::HtmlLabel* Html_TextEasyWiFi;
    ui::GlassButton* BRestartEasyWiFi;
};

}  // namespace wiz::pages
