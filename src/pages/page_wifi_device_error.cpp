#include "pages/page_wifi_device_error.h"

namespace wiz::pages {

TFm_WiFi_Device_Error::TFm_WiFi_Device_Error() : wizard::TFm_Page("Fm_WiFi_Device_Error", "WiFi_Device_Error", "Frame_WiFi_Device_Error", "TFm_WiFi_Device_Error") {}

}  // namespace wiz::pages
