#pragma once
// Stand-ins of the long-lived modules for tests of the pages and routes:
// they answer what a test sets, and the Install helpers put them behind the
// module factories as the program's assembly would.
#include <memory>
#include <string>
#include <vector>

#include "box/box_status_reader.h"
#include "netconfig/network_setup.h"
#include "wifi/wifi_manager.h"
#include "wps/wps_manager.h"

namespace wiz::test {

struct FakeWiFiManager : wifi::WiFiManager {
    FakeWiFiManager(int networks = 1, int adapters = 1, bool skylet = false)
        : aps(static_cast<std::size_t>(networks), "PELLBOX"),
          devices(static_cast<std::size_t>(adapters), "WLAN"),
          skylet(skylet) {}
    void SetCodeSiteSpeak(bool) override {}
    void LinkLanguage(shell::LangDispatcher*) override {}
    void Start_WiFiAPI() override { ++starts; }
    void Stop_WiFiAPI() override { ++stops; }
    bool SkyletNeeded() const override { return skylet; }
    const std::vector<std::string>& DeviceList() const override { return devices; }
    int NbWiFiDevice() const override { return static_cast<int>(devices.size()); }
    int CurrWiFiDeviceIndex() const override { return index; }
    void SetCurrWiFiDeviceIndex(int i) override {
        if (i >= 0 && i < NbWiFiDevice()) index = i;
    }
    std::string CurrDeviceName() const override { return index >= 0 ? devices[index] : ""; }
    bool ModeUSBDongle() const override { return dongle; }
    const std::vector<std::string>& APListAll() const override { return aps; }
    const std::vector<std::string>& APList() const override { return aps; }
    const std::string& SelectedAP() const override { return selected; }
    void SetSelectedAP(const std::string& ssid) override { selected = ssid; }
    int WiFi_Initialize() override {
        if (devices.empty()) return wifi::kInitNoAdapter;
        if (aps.empty()) return wifi::kInitNoNetwork;
        if (aps.size() > 1) return wifi::kInitSeveralNetworks;
        selected = aps[0];
        return wifi::kInitOneNetwork;
    }
    bool WiFi_Connection(wifi::TDHCPStatus& status) override {
        ++connections;
        status = connect_status;
        return connect_status == wifi::DHCP_OK;
    }
    std::vector<std::string> aps;
    std::vector<std::string> devices;
    bool skylet;
    bool dongle = false;
    int index = 0;
    std::string selected;
    wifi::TDHCPStatus connect_status = wifi::DHCP_OK;
    int starts = 0;
    int stops = 0;
    int connections = 0;
};

struct FakeWpsManager : wps::WpsManager {
    FakeWpsManager(int networks = 1, int adapters = 1)
        : aps(static_cast<std::size_t>(networks), "PELLBOX"), adapters(static_cast<std::size_t>(adapters), "WLAN") {}
    const std::vector<std::string>& AdapterList() const override { return adapters; }
    const std::vector<std::string>& WPSAPList() const override { return aps; }
    bool Engine_Start() override { return false; }
    void Engine_Stop() override {}
    void Create_WPS_Profile() override {}
    bool ProtocolSucceeded() const override { return false; }
    bool CredentialsRetrieved() const override { return false; }
    std::string Adapter_Selected() const override { return ""; }
    std::string AP_Selected() const override { return ""; }
    std::vector<std::string> aps, adapters;
};

// A box that answers, with its line and the web up unless told otherwise.
struct FakeBoxReader : box::BoxStatusReader {
    explicit FakeBoxReader(bool box = true, bool line = true, bool web = true) : box(box), line(line), web(web) {}
    bool Process_QS_HTTP() override { return box; }
    bool CheckADSL() override { return line; }
    bool CheckWeb() override { return web; }
    bool box, line, web;
};

// A set-up that finds one adapter already on DHCP (unless told otherwise).
struct FakeNetworkSetup : netconfig::NetworkSetup {
    explicit FakeNetworkSetup(netconfig::TNetConfigStatus status = netconfig::NCE_One) : status(status) {}
    bool Setup_Network_Config(netconfig::TNetConfigStatus& out, const std::string&) override {
        out = status;
        return status == netconfig::NCE_One || status == netconfig::NCE_One_ToCheck;
    }
    const std::vector<std::string>& DeviceList() const override { return devices; }
    void SetCodeSiteSpeak(bool) override {}
    netconfig::TNetConfigStatus status;
    std::vector<std::string> devices;
};

// The adapter page then finds a Wi-Fi manager with one adapter and one box network.
inline void InstallFakeWiFiManager() {
    wifi::WiFiManagerFactory::Install([] { return std::make_unique<FakeWiFiManager>(); });
}

}  // namespace wiz::test
