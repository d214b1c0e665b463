#include "pages/page_wifi_warning_2.h"

namespace wiz::pages {

TFm_WiFi_Warning_2::TFm_WiFi_Warning_2() : wizard::TFm_Page("Fm_WiFi_Warning_2", "WiFi_Warning_2", "Frame_WiFi_Warning_2", "TFm_WiFi_Warning_2") {}

}  // namespace wiz::pages
