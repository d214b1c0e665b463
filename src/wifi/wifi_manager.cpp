#include "wifi/wifi_manager.h"

namespace wiz::wifi {

shell::ModuleSlot<WiFiManager>& WiFiManagerSlot() {
    static shell::ModuleSlot<WiFiManager> slot;
    return slot;
}

void ReleaseWiFiManager() {
    auto& slot = WiFiManagerSlot();
    if (!slot) return;
    slot->Stop_WiFiAPI();
    slot.Reset();
}

}  // namespace wiz::wifi
