#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_APSelector
class TFm_WiFi_APSelector : public wizard::TFm_Page {
public:
    TFm_WiFi_APSelector();
};

}  // namespace wiz::pages
