#pragma once
// Stand-ins of the long-lived modules for tests of the pages and routes:
// they answer what a test sets, and the Install helpers put them behind the
// module factories as the program's assembly would.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "box/box_status_reader.h"
#include "netconfig/network_setup.h"
#include "wifi/wifi_manager.h"
#include "wps/wps_manager.h"

namespace wiz::test {

// A Wi-Fi manager that answers from its lists: WiFi_Initialize classifies
// `aps` (or returns `init_result` when set) and the connection ends with
// `connect_status`. Calls are written to `calls`, shared by the copies the
// factory makes, so a test sees what every manager of a run was asked.
struct FakeWiFiManager : wifi::WiFiManager {
    FakeWiFiManager(int networks = 1, int adapters = 1, bool skylet = false)
        : aps(static_cast<std::size_t>(networks), "PELLBOX"),
          devices(static_cast<std::size_t>(adapters), "WLAN"),
          skylet(skylet) {}
    void SetCodeSiteSpeak(bool on) override {
        speak = on;
        Log(on ? "SetCodeSiteSpeak on" : "SetCodeSiteSpeak off");
    }
    void LinkLanguage(shell::LangDispatcher* d) override {
        dispatcher = d;
        Log(d ? "LinkLanguage" : "LinkLanguage none");
    }
    void Start_WiFiAPI() override {
        ++starts;
        Log("Start_WiFiAPI");
    }
    void Stop_WiFiAPI() override {
        ++stops;
        Log("Stop_WiFiAPI");
    }
    bool SkyletNeeded() const override { return skylet; }
    const std::vector<std::string>& DeviceList() const override { return devices; }
    int NbWiFiDevice() const override { return static_cast<int>(devices.size()); }
    int CurrWiFiDeviceIndex() const override { return index; }
    // An adapter the manager cannot select leaves no selection.
    void SetCurrWiFiDeviceIndex(int i) override {
        Log("SetCurrWiFiDeviceIndex " + std::to_string(i));
        index = i >= 0 && i < NbWiFiDevice() && selectable ? i : -1;
    }
    std::string CurrDeviceName() const override { return index >= 0 ? devices[index] : ""; }
    bool ModeUSBDongle() const override { return dongle; }
    const std::vector<std::string>& APListAll() const override { return aps; }
    const std::vector<std::string>& APList() const override { return aps; }
    const std::string& SelectedAP() const override { return selected; }
    void SetSelectedAP(const std::string& ssid) override {
        Log("SetSelectedAP " + ssid);
        selected = ssid;
    }
    int WiFi_Initialize() override {
        Log("WiFi_Initialize");
        if (init_result) return *init_result;
        if (devices.empty()) return wifi::kInitNoAdapter;
        if (aps.empty()) return wifi::kInitNoNetwork;
        if (aps.size() > 1) return wifi::kInitSeveralNetworks;
        selected = aps[0];
        return wifi::kInitOneNetwork;
    }
    bool WiFi_Connection(wifi::TDHCPStatus& status) override {
        ++connections;
        Log("WiFi_Connection");
        status = connect_status;
        return connect_status == wifi::DHCP_OK && !refuse_connection;
    }
    void Log(const std::string& call) {
        if (calls) calls->push_back(call);
        if (on_call) on_call(call);
    }
    std::vector<std::string> aps;
    std::vector<std::string> devices;
    bool skylet;
    bool dongle = false;
    bool selectable = true;
    int index = 0;
    std::string selected;
    std::optional<int> init_result;  // none: classify `aps`
    wifi::TDHCPStatus connect_status = wifi::DHCP_OK;
    bool refuse_connection = false;  // stopped by the user as the address came
    bool speak = false;
    shell::LangDispatcher* dispatcher = nullptr;
    std::shared_ptr<std::vector<std::string>> calls;
    std::function<void(const std::string& call)> on_call;  // as each call comes
    int starts = 0;
    int stops = 0;
    int connections = 0;
};

// A WPS manager that answers from its lists and switches: the adapters and
// networks its refreshes find (`adapters_found`, `aps_found`), the service
// state, whether the interface starts. Selections are found by name (case
// ignored, a network's six-character marker left out as the scan names
// it). Calls are written to `calls`, shared by the copies the factory makes.
struct FakeWpsManager : wps::WpsManager {
    FakeWpsManager(int networks = 1, int adapters = 1)
        : aps(static_cast<std::size_t>(networks), "PELLBOX"),
          adapters(static_cast<std::size_t>(adapters), "WLAN"),
          aps_found(aps),
          adapters_found(this->adapters) {}
    std::string GetConfigString(const std::string& key) const override {
        for (const auto& [k, v] : strings)
            if (SameText(k, key)) return v;
        return "";
    }
    bool Is_Wireless_Service_Started() override {
        Log("Is_Wireless_Service_Started");
        return service_started;
    }
    bool StartJumpStart_API() override {
        Log("StartJumpStart_API");
        return api_starts;
    }
    bool TestJumpStart_API() override {
        Log("TestJumpStart_API");
        return api_tests;
    }
    const std::vector<std::string>& AdapterList() const override { return adapters; }
    void AdapterList_Refresh() override {
        Log("AdapterList_Refresh");
        adapters = adapters_found;
    }
    void DeleteAdapter(std::size_t index) override {
        Log("DeleteAdapter " + std::to_string(index));
        if (index < adapters.size()) adapters.erase(adapters.begin() + static_cast<std::ptrdiff_t>(index));
    }
    bool Adapter_Select(const std::string& name) override {
        Log("Adapter_Select " + name);
        for (const std::string& a : adapters)
            if (!name.empty() && SameText(a, name)) {
                adapter_selected = a;
                return true;
            }
        return false;
    }
    const std::vector<std::string>& WPSAPList() const override { return aps; }
    std::vector<std::string>& EditWPSAPList() override { return aps; }
    void APList_Refresh() override {
        Log("APList_Refresh");
        aps = aps_found;
    }
    bool AP_Select(const std::string& name) override {
        Log("AP_Select " + name);
        const std::string target = Unmarked(name);
        for (const std::string& found : aps_found) {
            if (!target.empty() && SameText(Unmarked(found), target)) {
                ap_selected = target;
                return true;
            }
        }
        return false;
    }
    bool Engine_Start() override { return false; }
    void Engine_Stop() override {}
    bool Create_WPS_Profile() override { return false; }
    bool ProtocolSucceeded() const override { return false; }
    bool CredentialsRetrieved() const override { return false; }
    std::string Adapter_Selected() const override { return adapter_selected; }
    std::string AP_Selected() const override { return ap_selected; }
    bool Refresh_Adapter_Config(const std::string& name) override {
        Log("Refresh_Adapter_Config " + name);
        return !(name.empty() ? adapter_selected : name).empty();
    }
    void Log(const std::string& call) {
        if (calls) calls->push_back(call);
    }
    static std::string Unmarked(const std::string& ssid) {
        return ssid.size() >= 5 && ssid[4] == '-' ? ssid.substr(std::min<std::size_t>(6, ssid.size())) : ssid;
    }
    std::vector<std::string> aps, adapters;
    std::vector<std::string> aps_found, adapters_found;  // what the refreshes find
    std::vector<std::pair<std::string, std::string>> strings;
    bool service_started = true;
    bool api_starts = true;
    bool api_tests = true;
    std::string adapter_selected, ap_selected;
    std::shared_ptr<std::vector<std::string>> calls;
};

// The pages then find WPS managers made as `model`; every manager made
// writes its calls, "made" first, to the list returned.
inline std::shared_ptr<std::vector<std::string>> InstallFakeWpsManager(FakeWpsManager model = FakeWpsManager{}) {
    auto calls = std::make_shared<std::vector<std::string>>();
    model.calls = calls;
    wps::WpsManagerFactory::Install([model] {
        auto made = std::make_unique<FakeWpsManager>(model);
        made->Log("made");
        return made;
    });
    return calls;
}

// The WPS manager in its slot, when it is a fake one.
inline FakeWpsManager* SlotFakeWps() { return dynamic_cast<FakeWpsManager*>(wps::WpsManagerSlot().Get()); }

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

// The adapter page then finds a Wi-Fi manager made as `model` (by default
// one adapter and one box network); every manager made writes its calls,
// "made" first, to the list returned.
inline std::shared_ptr<std::vector<std::string>> InstallFakeWiFiManager(FakeWiFiManager model = FakeWiFiManager{}) {
    auto calls = std::make_shared<std::vector<std::string>>();
    model.calls = calls;
    wifi::WiFiManagerFactory::Install([model] {
        auto made = std::make_unique<FakeWiFiManager>(model);
        made->Log("made");
        return made;
    });
    return calls;
}

// The Wi-Fi manager in its slot, when it is a fake one.
inline FakeWiFiManager* SlotFakeWiFi() { return dynamic_cast<FakeWiFiManager*>(wifi::WiFiManagerSlot().Get()); }

}  // namespace wiz::test
