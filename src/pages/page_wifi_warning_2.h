#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Warning_2
class TFm_WiFi_Warning_2 : public wizard::TFm_Page {
public:
    TFm_WiFi_Warning_2();
};

}  // namespace wiz::pages
