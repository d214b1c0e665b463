#pragma once
#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Cx_Error: the Wi-Fi connection to the box failed.
class TFm_WiFi_Cx_Error : public wizard::TFm_Page {
public:
    TFm_WiFi_Cx_Error();

    ui::Picture* Img_Warning;  // hidden: this page shows no picture
    ui::HtmlLabel* HTML_Title;
    ui::HtmlLabel* HTML_Text;
};

}  // namespace wiz::pages
