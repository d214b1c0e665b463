#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_WiFi_DataWep
class TFm_WiFi_DataWep : public wizard::TFm_Page {
public:
    TFm_WiFi_DataWep();
};

}  // namespace wiz::pages
