#pragma once
// The push-button manager: it drives the WPS stack's COM server
// (ThePc().wps) for the push-button road. It lists the adapters the stack
// supports and selects one, scans for the box's networks and selects one,
// runs a push-button registration, reads the key the box hands over and
// stores it as a Wi-Fi profile, through the native WLAN manager or through
// the stack's own profile store, with the waits and wireless-service
// restarts around it.
//
// Everything runs on the loop; the engine's events come through it. The
// waits pump it, so events and page timers run inside them; after each wait
// the manager checks that it still exists and that the program goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "base/trace.h"
#include "platform/wps_com.h"
#include "shell/lang_table.h"
#include "wps/wps_manager.h"

namespace wiz::wlan {
class TWLANAPIManager;
}

namespace wiz::wps {

class TDM_JumpStart_Mgr : public WpsManager, private platform::JswEngineListener {
public:
    TDM_JumpStart_Mgr();
    ~TDM_JumpStart_Mgr() override;
    TDM_JumpStart_Mgr(const TDM_JumpStart_Mgr&) = delete;
    TDM_JumpStart_Mgr& operator=(const TDM_JumpStart_Mgr&) = delete;

    // WpsManager.
    std::string GetConfigString(const std::string& key) const override { return Str(key); }
    bool Is_Wireless_Service_Started() override;
    bool StartJumpStart_API() override;
    // Always true.
    bool TestJumpStart_API() override;
    const std::vector<std::string>& AdapterList() const override { return adapter_list_; }
    void AdapterList_Refresh() override;
    void DeleteAdapter(std::size_t index) override;
    bool Adapter_Select(const std::string& name) override;
    const std::vector<std::string>& WPSAPList() const override { return ap_list_; }
    std::vector<std::string>& EditWPSAPList() override { return ap_list_; }
    void APList_Refresh() override;
    bool AP_Select(const std::string& name) override;
    bool Engine_Start() override;
    void Engine_Stop() override;
    bool Create_WPS_Profile() override;
    bool ProtocolSucceeded() const override { return protocol_succeeded_; }
    bool CredentialsRetrieved() const override { return credentials_retrieved_; }
    std::string Adapter_Selected() const override { return adapter_selected_; }
    std::string AP_Selected() const override { return ap_selected_; }
    bool Refresh_Adapter_Config(const std::string& name) override;

    const std::string& NetworkKey() const { return network_key_; }

    // Internal steps, public for the tests.
    bool Check_WZC_Service();
    void Restart_Wireless_Service();
    void GetModulesVersion();
    bool ProcessProtocol_Success();
    bool CreateNativeWiFiProfile(const std::string& adapter, const std::string& ssid, const std::string& key);
    bool CreateWZCProfile();
    void Skylet_DeleteReference();
    void Delete_Skylet_RegValue();

    // What the page manager provides: its named strings ("Param_Skylet_Exename",
    // "Param_Skylet_Desktop_ShortcutName") and the removal of a desktop
    // shortcut. The program's assembly connects them.
    std::function<std::string(const std::string& key)> PageManagerString;
    std::function<void(const std::string& name)> DeleteDesktopShortcut;

    shell::LangTable LangModule{"TDM_JumpStart_Mgr"};
    TraceChannel CodeSite{"JumpStart", false};

private:
    // JswEngineListener: the engine's events, on the loop.
    void OnJswEngineEvent(std::uint32_t code, const std::string& text) override;

    std::string Str(const std::string& key) const { return LangModule.GetConfigString(key); }
    // A pumped wait; false when this manager went or the program ends
    // meanwhile (the caller then touches nothing of it and returns).
    bool Pause(std::uint32_t ms);
    // A wait of the seconds a key of the table gives (`fallback_ms` when it is
    // not an integer).
    bool PauseSeconds(const std::string& key, std::uint32_t fallback_ms);
    std::string WirelessServiceName();
    bool WirelessServiceRunning(const std::string& name);
    // The scan list of the selected adapter, or null (traced).
    std::unique_ptr<platform::JswScanList> ScanList();
    // The network name of a scan entry (empty when it has none).
    static std::string EntryName(platform::JswScanEntry& entry);
    void TraceCapabilities();
    void TraceFailure(const std::string& call, platform::HResult result);

    std::vector<std::string> adapter_list_;
    std::vector<std::string> ap_list_;
    std::string adapter_selected_;
    std::string ap_selected_;
    bool protocol_succeeded_ = false;
    bool credentials_retrieved_ = false;
    std::string network_key_;
    bool only_wps_ = false;
    platform::JswVersion versions_[4]{};

    std::unique_ptr<platform::JswApi> api_;
    std::unique_ptr<platform::JswAdapterInfo> adapter_info_;
    std::unique_ptr<platform::JswAdapter> adapter_;
    std::unique_ptr<platform::JswScanEntry> selected_ap_;
    std::unique_ptr<platform::JswEngine> engine_;
    platform::JswAttrList protocol_ap_;
    platform::JswAttrList protocol_credentials_;
    std::unique_ptr<wlan::TWLANAPIManager> wlan_;
    LoopToken life_;
};

}  // namespace wiz::wps
