#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_Eth_DeviceSelector
class TFm_Eth_DeviceSelector : public wizard::TFm_Page {
public:
    TFm_Eth_DeviceSelector();
};

}  // namespace wiz::pages
