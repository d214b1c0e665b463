#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Device_Error
class TFm_WiFi_Device_Error : public wizard::TFm_Page {
public:
    TFm_WiFi_Device_Error();
};

}  // namespace wiz::pages
