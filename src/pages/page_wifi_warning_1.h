#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_Warning_1
class TFm_WiFi_Warning_1 : public wizard::TFm_Page {
public:
    TFm_WiFi_Warning_1();
};

}  // namespace wiz::pages
