#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_Welcome
class TFm_Welcome : public wizard::TFm_Page {
public:
    TFm_Welcome();
};

}  // namespace wiz::pages
