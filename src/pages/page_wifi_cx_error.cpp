#include "pages/page_wifi_cx_error.h"

namespace wiz::pages {

TFm_WiFi_Cx_Error::TFm_WiFi_Cx_Error() : wizard::TFm_Page("Fm_WiFi_Cx_Error", "WiFi_Cx_Error", "Frame_WiFi_Cx_Error", "TFm_WiFi_Cx_Error") {}

}  // namespace wiz::pages
