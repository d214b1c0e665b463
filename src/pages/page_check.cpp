#include "pages/page_check.h"

namespace wiz::pages {

TFm_Check::TFm_Check() : wizard::TFm_Page("Fm_Check", "Check", "Frame_Check", "TFm_Check") {}

}  // namespace wiz::pages
