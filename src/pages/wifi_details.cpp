#include "pages/wifi_details.h"

#include <string>

#include "pages/page_parts.h"
#include "wifi/wifi_manager.h"

namespace wiz::pages {

namespace {
std::string OrNoData(const std::string& text) { return text.empty() ? kNoData : text; }
}  // namespace

void ShowWiFiChoice(ui::Label& device, ui::Label& network) {
    std::string device_name, ssid;
    if (const wifi::WiFiManager* wifi = wifi::WiFiManagerSlot().Get()) {
        ssid = wifi->SelectedAP();
        const int index = wifi->CurrWiFiDeviceIndex();
        const auto& devices = wifi->DeviceList();
        if (index >= 0 && static_cast<std::size_t>(index) < devices.size())
            device_name = devices[static_cast<std::size_t>(index)];
    }
    device.SetCaption(OrNoData(device_name));
    network.SetCaption(OrNoData(ssid));
}

}  // namespace wiz::pages
