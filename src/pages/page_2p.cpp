#include "pages/page_2p.h"

namespace wiz::pages {

TFm_2p::TFm_2p() : wizard::TFm_Page("Fm_2p", "2p", "Frame_2p", "TFm_2p") {}

}  // namespace wiz::pages
