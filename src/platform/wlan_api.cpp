#include "platform/wlan_api.h"

namespace wiz::platform {

const char* WlanExportName(WlanExport entry) {
    switch (entry) {
        case WlanExport::WlanOpenHandle: return "WlanOpenHandle";
        case WlanExport::WlanCloseHandle: return "WlanCloseHandle";
        case WlanExport::WlanEnumInterfaces: return "WlanEnumInterfaces";
        case WlanExport::WlanQueryInterface: return "WlanQueryInterface";
        case WlanExport::WlanFreeMemory: return "WlanFreeMemory";
        case WlanExport::WlanScan: return "WlanScan";
        case WlanExport::WlanGetAvailableNetworkList: return "WlanGetAvailableNetworkList";
        case WlanExport::WlanGetNetworkBssList: return "WlanGetNetworkBssList";
        case WlanExport::WlanSetProfile: return "WlanSetProfile";
        case WlanExport::WlanConnect: return "WlanConnect";
        case WlanExport::WlanDisconnect: return "WlanDisconnect";
        case WlanExport::WlanSetInterface: return "WlanSetInterface";
        case WlanExport::WlanGetProfileList: return "WlanGetProfileList";
        case WlanExport::WlanSetProfileList: return "WlanSetProfileList";
        case WlanExport::WlanDeleteProfile: return "WlanDeleteProfile";
        case WlanExport::WlanGetProfile: return "WlanGetProfile";
    }
    return "";
}

}  // namespace wiz::platform
