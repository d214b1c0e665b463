#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Device_Selector
class TFm_WiFi_DeviceSelector : public wizard::TFm_Page {
public:
    TFm_WiFi_DeviceSelector();
};

}  // namespace wiz::pages
