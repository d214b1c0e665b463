#include "pages/page_wifi_wps_wifion.h"

namespace wiz::pages {

TFm_WiFi_WPS_WiFiOn::TFm_WiFi_WPS_WiFiOn() : wizard::TFm_Page("Fm_WiFi_WPS_WiFiOn", "WiFi_WPS_WiFiOn", "Frame_WiFi_WPS_WiFiOn", "TFm_WiFi_WPS_WiFiOn") {}

}  // namespace wiz::pages
