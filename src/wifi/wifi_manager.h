#pragma once
// The Wi-Fi manager of the key road, as the pages, routes and the main window
// reach it. The adapter selection page creates it in its slot (a new one on
// every entry in key mode); the main window stops and frees it when it
// closes.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/module_slot.h"

namespace wiz {
class TraceChannel;
}
namespace wiz::shell {
class LangDispatcher;
}

namespace wiz::wifi {

// The connection status (the out value of WiFi_Connection).
enum TDHCPStatus : std::uint8_t { DHCP_None = 0, DHCP_OK = 1, DHCP_Error = 2, HTTP_Error = 3 };

// Results of WiFi_Initialize.
inline constexpr int kInitNoAdapter = 3;
inline constexpr int kInitOneNetwork = 4;
inline constexpr int kInitNoNetwork = 5;
inline constexpr int kInitSeveralNetworks = 6;

class WiFiManager {
public:
    virtual ~WiFiManager() = default;

    // The page that creates the manager hands it its trace switch and its
    // language dispatcher (string overrides reach the manager's table).
    virtual void SetCodeSiteSpeak(bool on) = 0;
    virtual void LinkLanguage(shell::LangDispatcher* dispatcher) = 0;

    // Starts the library and runs the start-up analysis (pumps the loop).
    virtual void Start_WiFiAPI() = 0;
    // Releases the library; safe to call twice.
    virtual void Stop_WiFiAPI() = 0;
    // The Wi-Fi library asked for the companion tray agent.
    virtual bool SkyletNeeded() const = 0;

    // Adapters, in library order, and the selection (-1 = none). Writing the
    // index selects the adapter (DHCP switched on when it is off).
    virtual const std::vector<std::string>& DeviceList() const = 0;
    virtual int NbWiFiDevice() const = 0;
    virtual int CurrWiFiDeviceIndex() const = 0;
    virtual void SetCurrWiFiDeviceIndex(int index) = 0;
    virtual std::string CurrDeviceName() const = 0;
    // The adapter was chosen because its name holds the default USB adapter's.
    virtual bool ModeUSBDongle() const = 0;

    // Every network of the last scan, and the box's networks among them.
    virtual const std::vector<std::string>& APListAll() const = 0;
    virtual const std::vector<std::string>& APList() const = 0;
    // The network to connect to (also the profile name).
    virtual const std::string& SelectedAP() const = 0;
    virtual void SetSelectedAP(const std::string& ssid) = 0;

    // Scans and classifies: kInitNoAdapter, kInitOneNetwork (SelectedAP set),
    // kInitNoNetwork or kInitSeveralNetworks.
    virtual int WiFi_Initialize() = 0;
    // Connects to SelectedAP with the key of the current profile and waits
    // for an address (or the test page) in the progress window. True when
    // connected; `status` tells why not otherwise.
    virtual bool WiFi_Connection(TDHCPStatus& status) = 0;
};

using WiFiManagerFactory = shell::ModuleFactory<WiFiManager>;
shell::ModuleSlot<WiFiManager>& WiFiManagerSlot();

// Stops and frees the Wi-Fi manager, if there is one.
void ReleaseWiFiManager();

}  // namespace wiz::wifi
