#include "pages/page_wifi_warning_1.h"

namespace wiz::pages {

TFm_WiFi_Warning_1::TFm_WiFi_Warning_1() : wizard::TFm_Page("Fm_WiFi_Warning_1", "WiFi_Warning_1", "Frame_WiFi_Warning_1", "TFm_WiFi_Warning_1") {}

}  // namespace wiz::pages
