#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_3P
class TFm_3p : public wizard::TFm_Page {
public:
    TFm_3p();
};

}  // namespace wiz::pages
