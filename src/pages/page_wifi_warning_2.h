#pragma once
#include "pages/page_parts.h"
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Warning_2: how to press the box's pairing button (the dongle
// backup kit has its own texts). Registered with the others; no route leads
// here.
class TFm_WiFi_Warning_2 : public wizard::TFm_Page {
public:
    TFm_WiFi_Warning_2();

    void DoOnBeforeDisplay(ui::Control* sender) override;

    ui::HtmlLabel* Html_Text;
    ui::Panel* Panel_Image;
    ui::Label* LImage;
    ui::HtmlLabel* Html_TextLed;
    ui::HtmlLabel* Html_Text2;
    DetailsBox Details;

private:
    // Replaces the label's text with the named string unless that is empty.
    void ApplyBackupText(ui::HtmlLabel& label, const char* key);
};

}  // namespace wiz::pages
