#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi2Eth_Error
class TFm_WiFi2Eth_Error : public wizard::TFm_Page {
public:
    TFm_WiFi2Eth_Error();
};

}  // namespace wiz::pages
