#pragma once
#include "wizard/page.h"

namespace wiz::pages {

// Page_2P
class TFm_2p : public wizard::TFm_Page {
public:
    TFm_2p();
};

}  // namespace wiz::pages
