#include "pages/page_wifi_ssid_error.h"

namespace wiz::pages {

TFm_WiFi_SSID_Error::TFm_WiFi_SSID_Error() : wizard::TFm_Page("Fm_WiFi_SSID_Error", "WiFi_SSID_Error", "Frame_WiFi_SSID_Error", "TFm_WiFi_SSID_Error") {}

}  // namespace wiz::pages
