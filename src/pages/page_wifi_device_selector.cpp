#include "pages/page_wifi_device_selector.h"

namespace wiz::pages {

TFm_WiFi_DeviceSelector::TFm_WiFi_DeviceSelector() : wizard::TFm_Page("Fm_WiFi_DeviceSelector", "WiFi_DeviceSelector", "Frame_WiFi_DeviceSelector", "TFm_WiFi_DeviceSelector") {}

}  // namespace wiz::pages
