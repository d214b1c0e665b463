#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_1P
class TFm_1p : public wizard::TFm_Page {
public:
    TFm_1p();
};

}  // namespace wiz::pages
