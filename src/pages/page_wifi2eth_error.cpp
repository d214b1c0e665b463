#include "pages/page_wifi2eth_error.h"

namespace wiz::pages {

TFm_WiFi2Eth_Error::TFm_WiFi2Eth_Error() : wizard::TFm_Page("Fm_WiFi2Eth_Error", "WiFi2Eth_Error", "Frame_WiFi2Eth_Error", "TFm_WiFi2Eth_Error") {}

}  // namespace wiz::pages
