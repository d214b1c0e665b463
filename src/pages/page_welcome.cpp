#include "pages/page_welcome.h"

namespace wiz::pages {

TFm_Welcome::TFm_Welcome() : wizard::TFm_Page("Fm_Welcome", "Welcome", "Frame_Welcome", "TFm_Welcome") {}

}  // namespace wiz::pages
