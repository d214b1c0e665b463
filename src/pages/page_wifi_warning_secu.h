#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Warning_Secu
class TFm_WiFi_Warning_Secu : public wizard::TFm_Page {
public:
    TFm_WiFi_Warning_Secu();
};

}  // namespace wiz::pages
