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

namespace {
wizard::TFm_Page* g_slots[22] = {};
}  // namespace

const std::vector<PageSpec>& PageTable() {
    static const std::vector<PageSpec> table = {
        {"Page_Welcome", "Creating Frame Welcome...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_Welcome()); },
         [] () -> wizard::TFm_Page*& { return g_slots[0]; }},
        {"Page_End_OK", "Creating Frame End OK...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_End_OK()); },
         [] () -> wizard::TFm_Page*& { return g_slots[1]; }},
        {"Page_Check", "Creating Frame Check...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_Check()); },
         [] () -> wizard::TFm_Page*& { return g_slots[2]; }},
        {"Page_WiFi_APSelector", "Creating Frame WiFi AP Selector...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_APSelector()); },
         [] () -> wizard::TFm_Page*& { return g_slots[3]; }},
        {"Page_WiFi_Svc_Error", "Creating Frame WiFi Service Error...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_Warning_Svc()); },
         [] () -> wizard::TFm_Page*& { return g_slots[4]; }},
        {"Page_WiFi_Device_Selector", "Creating Frame WiFi Device Selector...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_DeviceSelector()); },
         [] () -> wizard::TFm_Page*& { return g_slots[5]; }},
        {"Page_WiFi_Warning_Secu", "Creating Frame WiFi Warning Secu...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_Warning_Secu()); },
         [] () -> wizard::TFm_Page*& { return g_slots[6]; }},
        {"Page_WiFi_Device_Error", "Creating Frame WiFi Device Error...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_Device_Error()); },
         [] () -> wizard::TFm_Page*& { return g_slots[7]; }},
        {"Page_WiFi_SSID_Error", "Creating Frame WiFi SSID Error...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_SSID_Error()); },
         [] () -> wizard::TFm_Page*& { return g_slots[8]; }},
        {"Page_WiFi_Cx_Error", "Creating Frame WiFi Cx Error...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_Cx_Error()); },
         [] () -> wizard::TFm_Page*& { return g_slots[9]; }},
        {"Page_WiFi_WPS_WiFiOn", "Creating Frame WiFi WPS WiFi On...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_WPS_WiFiOn()); },
         [] () -> wizard::TFm_Page*& { return g_slots[10]; }},
        {"Page_WiFi_WPS_Info", "Creating Frame WiFi WPS Info...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_WPS_Info()); },
         [] () -> wizard::TFm_Page*& { return g_slots[11]; }},
        {"Page_WiFi_WPS_Process", "Creating Frame WiFi WPS Process...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_WPS_Process()); },
         [] () -> wizard::TFm_Page*& { return g_slots[12]; }},
        {"Page_WiFi_DataWep", "Creating Frame WiFi Data Wep...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_DataWep()); },
         [] () -> wizard::TFm_Page*& { return g_slots[13]; }},
        {"Page_WiFi_Warning_1", "Creating Frame WiFi Warning 1...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_Warning_1()); },
         [] () -> wizard::TFm_Page*& { return g_slots[14]; }},
        {"Page_WiFi_Warning_2", "Creating Frame WiFi Warning 2...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi_Warning_2()); },
         [] () -> wizard::TFm_Page*& { return g_slots[15]; }},
        {"Page_Eth_DeviceSelector", "Creating Frame Eth Device Selector...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_Eth_DeviceSelector()); },
         [] () -> wizard::TFm_Page*& { return g_slots[16]; }},
        {"Page_Eth_Info", "Creating Frame Eth Info...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_Eth_Info()); },
         [] () -> wizard::TFm_Page*& { return g_slots[17]; }},
        {"Page_WiFi2Eth_Error", "Creating Frame Error WiFi2Ethernet...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_WiFi2Eth_Error()); },
         [] () -> wizard::TFm_Page*& { return g_slots[18]; }},
        {"Page_1P", "Creating Frame 1P...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_1p()); },
         [] () -> wizard::TFm_Page*& { return g_slots[19]; }},
        {"Page_2P", "Creating Frame 2P...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_2p()); },
         [] () -> wizard::TFm_Page*& { return g_slots[20]; }},
        {"Page_3P", "Creating Frame 3P...", [] { return std::unique_ptr<wizard::TFm_Page>(new TFm_3p()); },
         [] () -> wizard::TFm_Page*& { return g_slots[21]; }},
    };
    return table;
}

wizard::TFm_Page* PageSlot(const char* page_name) {
    const auto& table = PageTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (std::strcmp(table[i].name, page_name) == 0) return g_slots[i];
    return nullptr;
}

}  // namespace wiz::pages
