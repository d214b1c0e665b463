#include "pages/page_wifi_datawep.h"

namespace wiz::pages {

TFm_WiFi_DataWep::TFm_WiFi_DataWep() : wizard::TFm_Page("Fm_WiFi_DataWep", "WiFi_DataWep", "Frame_WiFi_DataWep", "TFm_WiFi_DataWep") {}

}  // namespace wiz::pages
