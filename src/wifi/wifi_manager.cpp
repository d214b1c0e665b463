#include "wifi/wifi_manager.h"

namespace wiz::wifi {

shell::ModuleSlot<WiFiManager>& WiFiManagerSlot() {
    return shell::SessionSlot<WiFiManager>(shell::SlotEnd::WiFiManager);
}

void ReleaseWiFiManager() {
    auto& slot = WiFiManagerSlot();
    if (!slot) return;
    slot->Stop_WiFiAPI();
    slot.Reset();
}

}  // namespace wiz::wifi
