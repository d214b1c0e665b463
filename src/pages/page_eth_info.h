#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_Eth_Info
class TFm_Eth_Info : public wizard::TFm_Page {
public:
    TFm_Eth_Info();
};

}  // namespace wiz::pages
