#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_WPS_Info
class TFm_WiFi_WPS_Info : public wizard::TFm_Page {
public:
    TFm_WiFi_WPS_Info();
};

}  // namespace wiz::pages
