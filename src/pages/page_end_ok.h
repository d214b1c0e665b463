#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_End_OK
class TFm_End_OK : public wizard::TFm_Page {
public:
    TFm_End_OK();
};

}  // namespace wiz::pages
