#include "pages/page_wifi_warning_secu.h"

namespace wiz::pages {

TFm_WiFi_Warning_Secu::TFm_WiFi_Warning_Secu() : wizard::TFm_Page("Fm_WiFi_Warning_Secu", "WiFi_Warning_Secu", "Frame_WiFi_Warning_Secu", "TFm_WiFi_Warning_Secu") {}

}  // namespace wiz::pages
