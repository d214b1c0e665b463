#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_Check
class TFm_Check : public wizard::TFm_Page {
public:
    TFm_Check();
};

}  // namespace wiz::pages
