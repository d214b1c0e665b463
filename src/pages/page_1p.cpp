#include "pages/page_1p.h"

namespace wiz::pages {

TFm_1p::TFm_1p() : wizard::TFm_Page("Fm_1p", "1p", "Frame_1p", "TFm_1p") {}

}  // namespace wiz::pages
