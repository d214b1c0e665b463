#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Cx_Error
class TFm_WiFi_Cx_Error : public wizard::TFm_Page {
public:
    TFm_WiFi_Cx_Error();
};

}  // namespace wiz::pages
