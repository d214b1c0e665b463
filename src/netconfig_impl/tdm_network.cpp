#include "netconfig_impl/tdm_network.h"

#include "base/routine_trace.h"
#include "base/text.h"
#include "netconfig_impl/tdmwmi.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/form_wait.h"
#include "shell/main_window_links.h"
#include "shell/tools.h"
#include "wlan/u_net_device_mgr.h"

namespace wiz::netconfig {

namespace {

bool IsYes(const std::string& value) { return SameText(value, "Yes"); }

// The parts of a ";"-separated list of target names whose trimmed text is not empty.
std::vector<std::string> TargetParts(const std::string& targets) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= targets.size()) {
        std::size_t end = targets.find(';', start);
        if (end == std::string::npos) end = targets.size();
        std::string part = targets.substr(start, end - start);
        if (!Trim(part).empty()) parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

// A name given by the configuration or WMI names an adapter when the two
// are equal or the name occurs in the adapter's, letter case ignored.
bool Names(const std::string& name, const std::string& adapter) {
    return SameText(name, adapter) || (!name.empty() && TextSearch(name).Find(adapter).Found());
}

const char* StatusTrace(TNetConfigStatus status) {
    switch (status) {
        case NCE_None: return "Status = NONE";
        case NCE_One: return "Status = ONE";
        case NCE_MorethanOne: return "Status = MORE_THAN_ONE";
        case NCE_One_ToCheck: return "Status = ONE_To_CHECK";
    }
    return "Status = ?";
}

}  // namespace

TDM_Network::TDM_Network() : AsyncTimer(Loop(), 100) {
    shell::LoadBuiltIn(LangModule);
    if (shell::MainWindow().dispatcher) shell::MainWindow().dispatcher->Link(&LangModule);
    AsyncTimer.OnTimer = [this] { AsyncTimerTimer(); };
    ad_manag_ = std::make_unique<TAdapterManager>();
    ad_manag_->SetCodeSiteSpeak(shell::AppData().TestMode);
    ad_manag_->SetStr_ExcludeAdapters(Str("Param_Exclude_NetDevice"));
    ad_manag_->SetStr_RenomeAdapters(Str("Param_Renamed_NetDevice"));
}

TDM_Network::~TDM_Network() = default;

void TDM_Network::AsyncTimerTimer() {
    AsyncTimer.SetEnabled(false);
    TNetConfigStatus status = NCE_None;
    Setup_Network_Config(status, "");
}

bool TDM_Network::Pause(std::uint32_t ms) {
    const Liveness module = life_.Watch();
    const bool going = shell::PumpedWait(ms);
    return going && !module.Gone();
}

bool TDM_Network::Setup_Network_Config(TNetConfigStatus& status, const std::string& target_devices) {
    const Liveness module = life_.Watch();
    RoutineTrace trace(CodeSite, module, "NetConfig - Setup_Network_Config");
    return Setup(status, target_devices);
}

bool TDM_Network::Setup(TNetConfigStatus& status, const std::string& target_devices) {
    const Liveness module = life_.Watch();

    // 1. On Vista, the physical adapters WMI says are connected.
    vista_query_ = shell::AppData().IsVista && IsYes(Str("Param_Vista_UseWMI"));
    if (vista_query_) {
        CodeSite.Send("VISTA MODE");
        std::vector<std::string> devices;
        const bool answered = TDMWMI(CodeSite.Enabled()).WMICheckDevices(devices);
        if (module.Gone()) return false;
        vista_device_list_ = std::move(devices);
        if (!answered) {
            status = NCE_None;
            shell::Close_FormWait();
            CodeSite.Send(StatusTrace(status));
            return false;
        }
    }

    // 2. The adapters, with the stored rename and exclusion lists.
    ad_manag_->getDevice(IsYes(Str("Param_ProcessTelnetTest")), "", kStoredList, kStoredList);
    if (module.Gone()) return false;

    // 3., 4. The target the caller names, else the adapters that are up.
    selected_ = -1;
    target_ = -1;
    device_list_.clear();
    bool found = false;
    bool several = false;
    const std::vector<std::string> targets = target_devices.empty() ? std::vector<std::string>() : TargetParts(target_devices);
    const int count = ad_manag_->Count();
    for (int i = 0; i < count; ++i) {
        TAdapterRead* adapter = ad_manag_->GetObject(i);
        if (!adapter) continue;
        const std::string description = adapter->GetDescription();
        CodeSite.Send("===>> Description : " + description);
        if (!target_devices.empty()) {
            CodeSite.Send("Build List of Target devices...");
            bool named = false;
            for (const std::string& part : targets) {
                if (!Names(part, description)) continue;
                CodeSite.Send("Enum Mode : Device Defined = \"" + part + "\"");
                CodeSite.Send("Device Target Found!");
                CodeSite.Send("REG NAME  = " + adapter->GetRegName());
                named = true;
                break;
            }
            if (named) {
                target_ = i;
                found = true;
                several = false;
                break;
            }
        }
        CodeSite.Send("=> Enum Mode : Blind (Device <> TargetDevice");
        if (adapter->GetConnected() && FindInVistaDeviceList(adapter->GetRegName())) {
            if (!found) {
                found = true;
                selected_ = i;
                CodeSite.Send("AutoSelected Index", static_cast<long long>(i));
            } else {
                several = true;
            }
            device_list_.push_back(description);
        } else {
            CodeSite.Send("Device Exclude : Not Connected / Not in Vista device List");
        }
    }

    bool result = false;
    // 5. Several adapters are up: the user chooses by unplugging.
    if (several) {
        status = NCE_MorethanOne;
        shell::Close_FormWait();
    }
    // 6. The named adapter wins.
    if (target_ != -1) {
        selected_ = target_;
        CodeSite.Send("Indice Default = Indice DeviceTarget");
    }
    // 7. Exactly one adapter.
    TAdapterRead* chosen = found && !several ? ad_manag_->GetObject(selected_) : nullptr;
    if (chosen) {
        if (Check_Device_IP_Config(*chosen)) {
            status = NCE_One;
            shell::Close_FormWait();
        } else {
            CodeSite.Send("NetDevice NOT with DHCP Mode");
            status = NCE_One_ToCheck;
            // Stopped by the program's end: the adapter is switched all the same.
            if (!SwitchToDhcp(*chosen)) return !module.Gone();
        }
        result = true;
    }
    // 8. None.
    if (!found || (!several && !chosen)) {
        status = NCE_None;
        shell::Close_FormWait();
    }
    // 9.
    CodeSite.Send("Nb device", static_cast<long long>(device_list_.size()));
    CodeSite.Send(StatusTrace(status));
    return result;
}

bool TDM_Network::SwitchToDhcp(TAdapterRead& adapter) {
    const Liveness module = life_.Watch();
    BackUp_Device_IP_Config(adapter);
    CodeSite.Send("SetDhcpDNSEnableAdManag");
    adapter.SetDhcpDNSEnable();
    if (!Pause(kWaitAfterSwitchMs)) return false;
    const std::string name = adapter.GetRegName();
    CodeSite.Send("Refresh NetDevice  = " + name);
    Refresh_Adapter_Config(name);
    if (module.Gone() || Loop().Terminated()) return false;
    CodeSite.Send("Start Waiting for Device Ready...");
    if (!Pause(kWaitAfterRestartMs)) return false;
    CodeSite.Send("Start Waiting for Refresh...");
    const std::uint32_t start = Loop().TickCount();
    for (;;) {
        const bool refreshed = adapter.Refresh();
        if (module.Gone() || Loop().Terminated()) return false;
        const std::uint32_t waited = Loop().TickCount() - start;
        if (refreshed && waited >= kMinRefreshWaitMs) break;
        if (waited >= kMaxRefreshWaitMs) {
            CodeSite.Warning("Device not back after " + std::to_string(waited) + " ms : end of waiting");
            break;
        }
        if (!Pause(kRefreshStepMs)) return false;
    }
    CodeSite.Send("... End of Waiting for Device Ready");
    shell::Close_FormWait();
    CodeSite.Send("New DHCP State", adapter.GetDHCP());
    CodeSite.Send("IP State : " + adapter.GetIP());
    CodeSite.Send("GW State : " + adapter.GetGateway());
    CodeSite.Send("Device Name = " + adapter.GetDescription());
    return true;
}

void TDM_Network::BackUp_Device_IP_Config(const TAdapterRead& adapter) {
    backup_.DHCP = adapter.GetDHCP();
    backup_.IP = adapter.GetIP();
    backup_.Gateway = adapter.GetGateway();
    backup_.Mask = adapter.GetMask();
    backup_.DNSbyDHCP = !adapter.GetDNSActif();
    backup_.DNS1 = adapter.GetDNS1();
    backup_.DNS2 = adapter.GetDNS2();
    CodeSite.Send("BackUp DHCP", backup_.DHCP);
    CodeSite.Send("BackUp IP", backup_.IP);
    CodeSite.Send("BackUp Gateway", backup_.Gateway);
    CodeSite.Send("BackUp Mask", backup_.Mask);
    CodeSite.Send("BackUp DNS by DHCP", backup_.DNSbyDHCP);
    CodeSite.Send("BackUp DNS1", backup_.DNS1);
    CodeSite.Send("BackUp DNS2", backup_.DNS2);
}

void TDM_Network::Refresh_Adapter_Config(const std::string& name) {
    CodeSite.Send("NetDevice = " + name);
    wlan::TNetDeviceManager devices;
    devices.Action = wlan::TDeviceAction::Restart;
    devices.MatchMode = wlan::TMatchMode::Contains;
    devices.DeviceName = name;
    devices.Apply();
}

bool TDM_Network::FindInVistaDeviceList(const std::string& name) {
    // Without the query (not Vista, or WMI not to be used) there is no list to ask.
    if (!vista_query_) {
        CodeSite.Send("Not Vista Mode");
        return true;
    }
    if (vista_device_list_.empty()) {
        CodeSite.Send("None Device in Vista List");
        return false;
    }
    for (const std::string& entry : vista_device_list_) {
        if (Names(entry, name)) {
            CodeSite.Send("Device found in Vista Device List");
            return true;
        }
    }
    return false;
}

std::string TDM_Network::Router_IP() {
    const Liveness module = life_.Watch();
    RoutineTrace trace(CodeSite, module, "NetConfig - Router_IP");
    TAdapterRead* adapter = ad_manag_->GetObject(selected_);
    std::string gateway;
    if (adapter) {
        adapter->Refresh();
        if (module.Gone()) return {};
        gateway = adapter->GetGateway();
    }
    if (gateway.empty() || gateway == "0.0.0.0") {
        gateway = Str("Param_IPConfig_Gateway");
        CodeSite.Send("Force Specific IP GW =" + gateway);
    }
    return gateway;
}

}  // namespace wiz::netconfig
