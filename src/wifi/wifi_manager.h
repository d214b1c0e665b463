#pragma once
// The Wi-Fi manager of the key road, as the pages, routes and the main window
// reach it. The adapter selection page creates it in its slot; the main
// window stops and frees it when it closes.
#include <string>
#include <vector>

#include "shell/module_slot.h"

namespace wiz::wifi {

class WiFiManager {
public:
    virtual ~WiFiManager() = default;
    virtual void Stop_WiFiAPI() = 0;
    // The Wi-Fi library asked for the companion tray agent.
    virtual bool SkyletNeeded() const = 0;
    // The box's networks found by the last scan.
    virtual const std::vector<std::string>& APList() const = 0;
    virtual int NbWiFiDevice() const = 0;
};

using WiFiManagerFactory = shell::ModuleFactory<WiFiManager>;
shell::ModuleSlot<WiFiManager>& WiFiManagerSlot();

// Stops and frees the Wi-Fi manager, if there is one.
void ReleaseWiFiManager();

}  // namespace wiz::wifi
