#include "shell/manager_slots.h"

namespace wiz::shell {

std::unique_ptr<WiFiManagerView>& WiFiManagerSlot() {
    static std::unique_ptr<WiFiManagerView> slot;
    return slot;
}

std::unique_ptr<WpsManagerView>& WpsManagerSlot() {
    static std::unique_ptr<WpsManagerView> slot;
    return slot;
}

void ReleaseWiFiManager() {
    auto& slot = WiFiManagerSlot();
    if (!slot) return;
    slot->Stop_WiFiAPI();
    slot.reset();
}

ui::Form*& DialerSlot() {
    static ui::Form* slot = nullptr;
    return slot;
}

}  // namespace wiz::shell
