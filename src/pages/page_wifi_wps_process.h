#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_WPS_Process
class TFm_WiFi_WPS_Process : public wizard::TFm_Page {
public:
    TFm_WiFi_WPS_Process();
};

}  // namespace wiz::pages
