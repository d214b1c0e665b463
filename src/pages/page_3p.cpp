#include "pages/page_3p.h"

namespace wiz::pages {

TFm_3p::TFm_3p() : wizard::TFm_Page("Fm_3p", "3p", "Frame_3p", "TFm_3p") {}

}  // namespace wiz::pages
