#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Svc_Error
class TFm_WiFi_Warning_Svc : public wizard::TFm_Page {
public:
    TFm_WiFi_Warning_Svc();
};

}  // namespace wiz::pages
