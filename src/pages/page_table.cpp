#include "pages/page_table.h"

#include <cstring>

#include "pages/page_welcome.h"
#include "pages/page_end_ok.h"
#include "pages/page_check.h"
#include "pages/page_wifi_apselector.h"
#include "pages/page_wifi_svc_error.h"
#include "pages/page_wifi_device_selector.h"
#include "pages/page_wifi_warning_secu.h"
#include "pages/page_wifi_device_error.h"
#include "pages/page_wifi_ssid_error.h"
#include "pages/page_wifi_cx_error.h"
#include "pages/page_wifi_wps_wifion.h"
#include "pages/page_wifi_wps_info.h"
#include "pages/page_wifi_wps_process.h"
#include "pages/page_wifi_datawep.h"
#include "pages/page_wifi_warning_1.h"
#include "pages/page_wifi_warning_2.h"
#include "pages/page_eth_deviceselector.h"
#include "pages/page_eth_info.h"
#include "pages/page_wifi2eth_error.h"
#include "pages/page_1p.h"
#include "pages/page_2p.h"
#include "pages/page_3p.h"

namespace wiz::pages {

const std::vector<wizard::PageSpec>& PageTable() {
    static const std::vector<wizard::PageSpec> table = {
        {"Page_Welcome", "Creating Frame Welcome...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_Welcome()); }},
        {"Page_End_OK", "Creating Frame End OK...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_End_OK()); }},
        {"Page_Check", "Creating Frame Check...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_Check()); }},
        {"Page_WiFi_APSelector", "Creating Frame WiFi AP Selector...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_APSelector()); }},
        {"Page_WiFi_Svc_Error", "Creating Frame WiFi Service Error...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_Warning_Svc()); }},
        {"Page_WiFi_Device_Selector", "Creating Frame WiFi Device Selector...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_DeviceSelector()); }},
        {"Page_WiFi_Warning_Secu", "Creating Frame WiFi Warning Secu...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_Warning_Secu()); }},
        {"Page_WiFi_Device_Error", "Creating Frame WiFi Device Error...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_Device_Error()); }},
        {"Page_WiFi_SSID_Error", "Creating Frame WiFi SSID Error...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_SSID_Error()); }},
        {"Page_WiFi_Cx_Error", "Creating Frame WiFi Cx Error...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_Cx_Error()); }},
        {"Page_WiFi_WPS_WiFiOn", "Creating Frame WiFi WPS WiFi On...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_WPS_WiFiOn()); }},
        {"Page_WiFi_WPS_Info", "Creating Frame WiFi WPS Info...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_WPS_Info()); }},
        {"Page_WiFi_WPS_Process", "Creating Frame WiFi WPS Process...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_WPS_Process()); }},
        {"Page_WiFi_DataWep", "Creating Frame WiFi Data Wep...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_DataWep()); }},
        {"Page_WiFi_Warning_1", "Creating Frame WiFi Warning 1...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_Warning_1()); }},
        {"Page_WiFi_Warning_2", "Creating Frame WiFi Warning 2...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_Warning_2()); }},
        {"Page_Eth_DeviceSelector", "Creating Frame Eth Device Selector...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_Eth_DeviceSelector()); }},
        {"Page_Eth_Info", "Creating Frame Eth Info...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_Eth_Info()); }},
        {"Page_WiFi2Eth_Error", "Creating Frame Error WiFi2Ethernet...",
         [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi2Eth_Error()); }},
        {"Page_1P", "Creating Frame 1P...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_1p()); }},
        {"Page_2P", "Creating Frame 2P...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_2p()); }},
        {"Page_3P", "Creating Frame 3P...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_3p()); }},
    };
    return table;
}

}  // namespace wiz::pages
