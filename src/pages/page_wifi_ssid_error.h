#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_SSID_Error
class TFm_WiFi_SSID_Error : public wizard::TFm_Page {
public:
    TFm_WiFi_SSID_Error();
};

}  // namespace wiz::pages
