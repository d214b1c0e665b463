#include "pages/page_wifi_wps_info.h"

namespace wiz::pages {

TFm_WiFi_WPS_Info::TFm_WiFi_WPS_Info() : wizard::TFm_Page("Fm_WiFi_WPS_Info", "WiFi_WPS_Info", "Frame_WiFi_WPS_Info", "TFm_WiFi_WPS_Info") {}

}  // namespace wiz::pages
