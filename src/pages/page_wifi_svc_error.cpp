#include "pages/page_wifi_svc_error.h"

namespace wiz::pages {

TFm_WiFi_Warning_Svc::TFm_WiFi_Warning_Svc() : wizard::TFm_Page("Fm_WiFi_Warning_Svc", "WiFi_Warning_Svc", "Frame_WiFi_Warning_Svc", "TFm_WiFi_Warning_Svc") {}

}  // namespace wiz::pages
