#include "pages/page_eth_info.h"

namespace wiz::pages {

TFm_Eth_Info::TFm_Eth_Info() : wizard::TFm_Page("Fm_Eth_Info", "Eth_Info", "Frame_Eth_Info", "TFm_Eth_Info") {}

}  // namespace wiz::pages
