#include "pages/page_wifi_wps_process.h"

namespace wiz::pages {

TFm_WiFi_WPS_Process::TFm_WiFi_WPS_Process() : wizard::TFm_Page("Fm_WiFi_WPS_Process", "WiFi_WPS_Process", "Frame_WiFi_WPS_Process", "TFm_WiFi_WPS_Process") {}

}  // namespace wiz::pages
