#include "pages/page_end_ok.h"

namespace wiz::pages {

TFm_End_OK::TFm_End_OK() : wizard::TFm_Page("Fm_End_OK", "End_OK", "Frame_End_OK", "TFm_End_OK") {}

}  // namespace wiz::pages
