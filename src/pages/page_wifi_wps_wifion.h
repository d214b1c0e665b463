#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_WPS_WiFiOn
class TFm_WiFi_WPS_WiFiOn : public wizard::TFm_Page {
public:
    TFm_WiFi_WPS_WiFiOn();
};

}  // namespace wiz::pages
