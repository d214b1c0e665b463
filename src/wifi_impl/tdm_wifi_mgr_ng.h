#pragma once
// The Wi-Fi manager of the key road, on the closed Wi-Fi library
// (ThePc().wifi): adapters and their selection, scans with the box's
// default-name filter, the profile from the template and the typed key, the
// connection with its progress window, the address (or web) wait, and the
// periodic refresh of the lists.
//
// Everything runs on the loop. The waits pump it, so the start-up analysis
// and the periodic update run inside them. After each wait the manager checks
// that the program goes on and that it still exists itself; otherwise the
// routine returns at once with a failure.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "base/loop_scope.h"
#include "base/trace.h"
#include "shell/lang_table.h"
#include "wifi_impl/web_check.h"
#include "wifi/wifi_manager.h"

namespace wiz::shell {
class TFrmDialer;
}

namespace wiz::wifi {

class TDM_WiFi_Mgr_NG : public WiFiManager {
public:
    // Creation: the library's direct mode as the latch says, the tray agent
    // asked to quit, empty lists, no adapter selected.
    TDM_WiFi_Mgr_NG();
    // Frees the lists; the library is released by Stop_WiFiAPI, not here.
    ~TDM_WiFi_Mgr_NG() override;
    TDM_WiFi_Mgr_NG(const TDM_WiFi_Mgr_NG&) = delete;
    TDM_WiFi_Mgr_NG& operator=(const TDM_WiFi_Mgr_NG&) = delete;

    // WiFiManager.
    void SetCodeSiteSpeak(bool on) override { CodeSite.SetEnabled(on); }
    void LinkLanguage(shell::LangDispatcher* dispatcher) override;
    void Start_WiFiAPI() override;
    void Stop_WiFiAPI() override;
    bool SkyletNeeded() const override { return skylet_needed_; }
    const std::vector<std::string>& DeviceList() const override { return device_list_; }
    int NbWiFiDevice() const override { return static_cast<int>(device_list_.size()); }
    int CurrWiFiDeviceIndex() const override { return curr_index_; }
    void SetCurrWiFiDeviceIndex(int index) override;
    std::string CurrDeviceName() const override { return curr_device_name_; }
    bool ModeUSBDongle() const override { return mode_usb_dongle_; }
    const std::vector<std::string>& APListAll() const override { return ap_list_all_; }
    const std::vector<std::string>& APList() const override { return ap_list_; }
    const std::string& SelectedAP() const override { return selected_ap_; }
    void SetSelectedAP(const std::string& ssid) override { selected_ap_ = ssid; }
    // Without an adapter kInitNoAdapter; also when the program ends meanwhile.
    int WiFi_Initialize() override;
    bool WiFi_Connection(TDHCPStatus& status) override;

    // How a refresh of the adapter list chooses the adapter.
    enum class AdapterChoice {
        // The selection rule: the only adapter, or the default USB adapter
        // among several (switch 2000). The start-up analysis.
        Rule,
        // The adapter selected stays while it is listed (the user's choice
        // on the adapter page); the rule only when it has gone. The
        // periodic update.
        KeepSelected,
    };

    // The module's other operations. A device index is an index in DeviceList.
    void RefreshDeviceList(AdapterChoice choice = AdapterChoice::Rule);
    void RefreshAP(bool auto_scan);
    bool IsConnected(int device_index, const std::string& target_ssid);
    TDHCPStatus GetDHCPStatusNG(int device_index);
    void Disconnect_WiFi(int device_index);
    void ConnectProfile(const std::string& profile_name);
    void StopSkylet();
    void StartSkylet();
    const std::string& CurrGUID() const { return curr_guid_; }
    bool APIClosed() const { return api_closed_; }
    std::uint8_t HTTPTestResult() const { return WinHTTP.Result(); }

    // Handlers.
    void FormCreate();
    void Timer_AppReadyTimer();
    void Timer_GeneralUpdateTimer();

    // The page manager's button protection (on: the navigation buttons are
    // disabled); the program's assembly connects it.
    std::function<void(bool)> OnButtonsProtection;

    shell::LangTable LangModule{"TDM_WiFi_Mgr_NG"};
    TraceChannel CodeSite{"WiFi_Mgr_NG", false};
    Timer Timer_AppReady;
    Timer Timer_GeneralUpdate;
    WebCheck WinHTTP{CodeSite};

private:
    enum class PauseEnd { Done, Bound, Ending, Gone };
    // A pumped wait of fixed length; Ending when the program ends, Gone when
    // this manager was destroyed meanwhile (the caller then touches nothing
    // of it).
    PauseEnd Pause(std::uint32_t ms);
    // Waits until `done` holds (Done) or `bound_ms` pass (Bound; kNoBound:
    // never), ending on the event that makes it true; Ending and Gone as for
    // Pause. `done` is not asked once the manager is gone.
    PauseEnd Await(const std::function<bool()>& done, std::uint32_t bound_ms);
    // The library's index of a DeviceList entry; -1 when there is none.
    int LibraryIndex(int device_index) const;
    // The entry of DeviceList for that adapter (its name, at that library
    // index first); -1 when it is not listed.
    int FindDevice(const std::string& name, int library_index) const;
    void ApplySelectionRule();
    std::string Str(const std::string& key) const { return LangModule.GetConfigString(key); }
    // Tells the page manager only changes: one protection at most is held.
    void ButtonsProtection(bool on);
    // The progress window this manager opened, while it is open.
    shell::TFrmDialer* OurDialer() const;
    // Lets the progress window close and closes it, if it is still open.
    void CloseOurDialer();
    void RemoveOldProfile(int library_index);
    // Waits while the web check runs; false when the wait ended early.
    PauseEnd WaitForWebCheck();

    std::vector<std::string> device_list_;
    std::vector<int> library_index_;  // of each DeviceList entry
    std::vector<std::string> ap_list_all_;
    std::vector<std::string> ap_list_;
    std::string selected_ap_;
    int curr_index_ = -1;
    std::string curr_guid_;
    std::string curr_device_name_;
    bool mode_usb_dongle_ = false;
    bool api_closed_ = true;
    bool skylet_needed_ = false;
    shell::TFrmDialer* dialer_ = nullptr;
    bool buttons_protected_ = false;
    // Goes with the manager: a wait learns whether it still exists.
    LoopToken life_;
};

}  // namespace wiz::wifi
