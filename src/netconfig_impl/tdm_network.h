#pragma once
// The Ethernet network set-up: finds the one adapter that leads to the box
// (the one the caller names, else the only one that is up) and, when it has
// a fixed address, switches it to DHCP with automatic DNS, restarts the
// device and waits until it is back. On Vista, WMI first says which physical
// adapters are connected, and only those count.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "base/loop_scope.h"
#include "base/trace.h"
#include "netconfig/network_setup.h"
#include "netconfig_impl/adapter_manager.h"
#include "shell/lang_table.h"

namespace wiz::netconfig {

// The adapter's settings before the switch to DHCP.
struct TIP_COnfig {
    bool DHCP = false;
    std::string IP;
    std::string Gateway;
    std::string Mask;
    bool DNSbyDHCP = false;
    std::string DNS1;
    std::string DNS2;
};

class TDM_Network : public NetworkSetup {
public:
    // Waits of the switch to DHCP: after the registry write, after the
    // device's restart, and between two refreshes of the adapter, which go on
    // until one succeeds with at least kMinRefreshWaitMs passed.
    static constexpr std::uint32_t kWaitAfterSwitchMs = 2000;
    static constexpr std::uint32_t kWaitAfterRestartMs = 5000;
    static constexpr std::uint32_t kRefreshStepMs = 500 + 10;
    static constexpr std::uint32_t kMinRefreshWaitMs = 15000;
    // An adapter that never comes back (unplugged during its restart) ends
    // the refreshes once this much has passed since they began; the set-up
    // then ends with NCE_One_ToCheck all the same, as the page expects.
    static constexpr std::uint32_t kMaxRefreshWaitMs = 60000;

    // DataModuleCreate: the adapter manager with the exclusion and rename
    // lists of the configuration, its trace as the test mode says.
    TDM_Network();
    ~TDM_Network() override;
    TDM_Network(const TDM_Network&) = delete;
    TDM_Network& operator=(const TDM_Network&) = delete;

    // NetworkSetup.
    bool Setup_Network_Config(TNetConfigStatus& status, const std::string& target_devices) override;
    const std::vector<std::string>& DeviceList() const override { return device_list_; }
    void SetCodeSiteSpeak(bool on) override { CodeSite.SetEnabled(on); }

    // The selected adapter's gateway after a refresh, or
    // "Param_IPConfig_Gateway" when it has none.
    std::string Router_IP();
    // The descriptions WMI gave on Vista.
    const std::vector<std::string>& VistaDeviceList() const { return vista_device_list_; }
    const TIP_COnfig& BackupConfig() const { return backup_; }
    TAdapterManager& AdManag() { return *ad_manag_; }

    // Runs the set-up with no target (nothing in this program starts it).
    void AsyncTimerTimer();

    shell::LangTable LangModule{"TDM_Network"};
    TraceChannel CodeSite{"NetConfig", false};
    Timer AsyncTimer;

private:
    std::string Str(const std::string& key) const { return LangModule.GetConfigString(key); }
    // Setup_Network_Config's own work; false (with the status set) at the
    // end of each path.
    bool Setup(TNetConfigStatus& status, const std::string& target_devices);
    // Switches the selected adapter to DHCP, restarts it and waits for it;
    // false when the module went or the program ends during a wait.
    bool SwitchToDhcp(TAdapterRead& adapter);
    bool FindInVistaDeviceList(const std::string& name);
    void Refresh_Adapter_Config(const std::string& name);
    bool Check_Device_IP_Config(const TAdapterRead& adapter) const { return adapter.GetDHCP(); }
    void BackUp_Device_IP_Config(const TAdapterRead& adapter);
    // A pumped wait: false when the module went or the program ends.
    bool Pause(std::uint32_t ms);

    std::unique_ptr<TAdapterManager> ad_manag_;
    std::vector<std::string> device_list_;
    std::vector<std::string> vista_device_list_;
    bool vista_query_ = false;  // this run asked WMI
    int selected_ = -1;  // among the visible adapters
    int target_ = -1;
    TIP_COnfig backup_;
    LoopToken life_;
};

}  // namespace wiz::netconfig
