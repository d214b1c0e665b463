#include "pages/page_wifi_apselector.h"

namespace wiz::pages {

TFm_WiFi_APSelector::TFm_WiFi_APSelector() : wizard::TFm_Page("Fm_WiFi_APSelector", "WiFi_APSelector", "Frame_WiFi_APSelector", "TFm_WiFi_APSelector") {}

}  // namespace wiz::pages
