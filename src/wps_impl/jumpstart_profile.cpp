// The push-button manager's second half: storing the received key as a
// profile (native WLAN manager or the stack's profile store), the wireless
// service around it, the adapter restart and the tray agent's clean-up.
#include "base/routine_trace.h"
#include "base/text.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/tools.h"
#include "wlan/u_net_device_mgr.h"
#include "wlan/u_ntservice.h"
#include "wlan/wlan_api_manager.h"
#include "wlan/wlan_profile.h"
#include "wlan/xpsp2_wzc.h"
#include "wps_impl/jumpstart_rules.h"
#include "wps_impl/tdm_jumpstart_mgr.h"

namespace wiz::wps {

using platform::ComFailed;
using platform::HResult;
using shell::AppData;

namespace {

// SW_SHOWNORMAL.
constexpr int kShowNormal = 1;

}  // namespace

bool TDM_JumpStart_Mgr::Create_WPS_Profile() {
    const Liveness manager = life_.Watch();
    RoutineTrace routine(CodeSite, manager, "JumpStart - Create_WPS_Profile");
    const platform::OsVersion os = ThePc().os->Version();
    const bool supported = os.platform == platform::OsPlatform::WindowsNT &&
                           ((os.major == 5 && os.minor > 0) || os.major >= 6);
    if (!supported) {
        CodeSite.Error("Error : OS Not supported");
        return false;
    }
    if (!Check_WZC_Service() || !Pause(500)) return false;
    const bool vista = AppData().IsVista;
    if (IsYes(Str(vista ? "Param_PreCreate_Wait_Delay_Vista" : "Param_PreCreate_Wait_Delay_XP")) &&
        !PauseSeconds(vista ? "Param_PreCreate_Wait_Delay_Sec_Vista" : "Param_PreCreate_Wait_Delay_Sec_XP", 5000))
        return false;
    const bool native = AppData().NativeMode && wlan_ && wlan_->APILoaded();
    CodeSite.Send("Native Profile", native);
    const bool stored = native ? CreateNativeWiFiProfile(adapter_selected_, ap_selected_, network_key_)
                               : CreateWZCProfile();
    if (manager.Gone()) return false;
    CodeSite.Send("Profile Stored", stored);
    if (!stored) return false;
    const bool restart = vista ? IsYes(Str("Param_PostCreate_Restart_WLAN")) : IsYes(Str("Param_PostCreate_Restart_WZC"));
    if (restart) {
        if (!Pause(3000)) return false;
        Restart_Wireless_Service();
    } else if (IsYes(Str("Param_PostCreate_Check_WZC"))) {
        Check_WZC_Service();
    }
    if (manager.Gone()) return false;
    if (IsYes(Str(vista ? "Param_PostCreate_Wait_Delay_Vista" : "Param_PostCreate_Wait_Delay_XP")))
        (void)PauseSeconds(vista ? "Param_PostCreate_Delay_Sec_Vista" : "Param_PostCreate_Delay_Sec_XP", 5000);
    return true;
}

bool TDM_JumpStart_Mgr::CreateNativeWiFiProfile(const std::string& adapter, const std::string& ssid,
                                                const std::string& key) {
    const Liveness manager = life_.Watch();
    RoutineTrace routine(CodeSite, manager, "JumpStart - CreateNativeWiFiProfile");
    std::string guid;
    if (!wlan_->RefreshWLANAdaptersList()) {
        CodeSite.Error("Native WiFI : ERROR Refreshing Controller");
    } else if (wlan_->WLANAdaptersCount() == 0) {
        CodeSite.Error("Native WiFI : ERROR None WiFi Device Detected");
    } else {
        const std::string wanted = UpperCase(adapter);
        for (int i = 0; i < wlan_->WLANAdaptersCount(); ++i) {
            const wlan::TWLANAdapter found = wlan_->GetWLANAdapter(i);
            if (UpperCase(found.Description).find(wanted) == std::string::npos) continue;
            guid = found.GUID;
            CodeSite.Send("FOUND! => GUID = " + guid);
            break;
        }
        if (guid.empty()) CodeSite.Error("Native WiFI : ERROR " + adapter + " Not Found");
    }
    if (guid.empty()) return false;
    // A profile stored earlier for this network goes first: only the one
    // named as the network, so the profile of another network whose name
    // merely contains this one stays.
    if (wlan_->RefreshWLANProfilesList(guid)) {
        for (int i = wlan_->WLANProfilesCount() - 1; i >= 0; --i) {
            const wlan::TWLANProfile profile = wlan_->GetWLANProfile(i);
            if (!SameText(profile.Name, ssid)) continue;
            CodeSite.Send("Deleting old profile = " + profile.Name);
            wlan_->DeleteProfile(guid, profile.Name);
            break;
        }
    }
    const bool added = wlan_->AddWLANProfile(
        guid, ssid, ssid, wlan::kAuthWPAPSK, wlan::kEncryptionTKIP, wlan::kConnectionAuto, wlan::kConnectionESS, true,
        IsYes(Str("NativeWiFi_HiddenSSID")), key, static_cast<std::uint8_t>(WpsKeyType(key)), true, false, false);
    if (added)
        CodeSite.Send("JumpStart : Profile [" + ssid + "] Created");
    else
        CodeSite.Error("JumpStart : ERROR Adding Profile");
    Refresh_Adapter_Config("");
    if (manager.Gone()) return false;
    return added;
}

bool TDM_JumpStart_Mgr::CreateWZCProfile() {
    const Liveness manager = life_.Watch();
    RoutineTrace routine(CodeSite, manager, "JumpStart - CreateWZCProfile");
    std::unique_ptr<platform::JswProfileStore> store;
    if (!ThePc().wps || ComFailed(ThePc().wps->CreateProfileStore(&store)) || !store) {
        CodeSite.Error("Exception : WZCProfileStore coCreateInstance");
        return false;
    }
    platform::JswVersion version{};
    HResult result = store->GetBuildVersion(&version);
    if (ComFailed(result))
        TraceFailure("WZCProfileStore.GetBuildVersion", result);
    else
        CodeSite.Send("WZCProfileStore Version = " + std::to_string(version[0]) + "." + std::to_string(version[1]) +
                      "." + std::to_string(version[2]) + "." + std::to_string(version[3]));
    result = store->SetTraceLevel(3);
    if (ComFailed(result)) TraceFailure("WZCProfileStore.SetTraceLevel", result);
    std::string store_name;
    result = store->GetStoreName(&store_name);
    if (ComFailed(result))
        TraceFailure("WZCProfileStore.GetStoreName", result);
    else
        CodeSite.Send("WZCProfileStore Name = " + store_name);

    std::string adapter_name;
    if (adapter_info_ && ComFailed(adapter_info_->GetName(&adapter_name))) adapter_name.clear();
    {
        wlan::TXPSP2_WZC wzc;
        wzc.findAndDeleteWZCProfile_XPSP2(adapter_name, ap_selected_, true);
    }
    if (manager.Gone()) return false;

    result = store->CreateProfile(adapter_name, protocol_credentials_);
    if (result == platform::kSOk) {
        CodeSite.Send("WZC Profile [" + ap_selected_ + "] Created");
        if (IsYes(Str("Param_PostCreate_Refresh_Adapter"))) Refresh_Adapter_Config("");
        if (manager.Gone()) return false;
        Skylet_DeleteReference();
        return !manager.Gone();
    }
    CodeSite.Error("Error : Creating WZC Profile");
    CodeSite.Error("Result of WZCProfileStore.CreateProfile = " + JswResultHex(result));
    CodeSite.Send("Checking if WZC manages Adapter");
    bool controlling = false;
    const HResult asked = store->IsControllingAdapter(adapter_name, &controlling);
    if (ComFailed(asked)) {
        CodeSite.Error("Error : Checking WZC with Adapter");
        CodeSite.Error("Result of WZCProfileStore.IsControllingAdapter = " + JswResultHex(asked));
    }
    if (controlling)
        CodeSite.Send("WZCProfileStore : " + JswStatusName(result));
    else
        CodeSite.Send("WZCProfileStore : WZC not controlling Adapter");
    return false;
}

std::string TDM_JumpStart_Mgr::WirelessServiceName() {
    std::string name = Str(AppData().IsVista ? "Native_WiFi_Service" : "WZC_WiFi_Service");
    CodeSite.Send("Wireless Service Name = " + name);
    return name;
}

bool TDM_JumpStart_Mgr::WirelessServiceRunning(const std::string& name) {
    // A service the system does not know counts as not running.
    bool started = false;
    wlan::CheckServiceState(name, started);
    return started;
}

bool TDM_JumpStart_Mgr::Is_Wireless_Service_Started() {
    const Liveness manager = life_.Watch();
    RoutineTrace routine(CodeSite, manager, "JumpStart - Is_Wireless_Service_Started");
    const std::string name = WirelessServiceName();
    const bool running = WirelessServiceRunning(name);
    if (manager.Gone()) return false;
    CodeSite.Send(name + " Service Started?", running);
    return running;
}

bool TDM_JumpStart_Mgr::Check_WZC_Service() {
    const Liveness manager = life_.Watch();
    RoutineTrace routine(CodeSite, manager, "JumpStart - Check_WZC_Service");
    const std::string name = WirelessServiceName();
    const bool running = WirelessServiceRunning(name);
    if (manager.Gone()) return false;
    if (running) return true;
    CodeSite.Send(name + " Service Starting...");
    wlan::StartStopNTService(name, true);
    if (manager.Gone()) return false;
    return Pause(500);
}

void TDM_JumpStart_Mgr::Restart_Wireless_Service() {
    const Liveness manager = life_.Watch();
    RoutineTrace routine(CodeSite, manager, "JumpStart - Restart_Wireless_Service");
    const std::string name = WirelessServiceName();
    const bool running = WirelessServiceRunning(name);
    if (manager.Gone()) return;
    if (running) {
        CodeSite.Send(name + " Service Stopping...");
        wlan::StartStopNTService(name, false);
        if (manager.Gone() || !Pause(5000)) return;
    }
    CodeSite.Send(name + " Service Starting...");
    wlan::StartStopNTService(name, true);
    if (manager.Gone()) return;
    (void)Pause(500);
}

bool TDM_JumpStart_Mgr::Refresh_Adapter_Config(const std::string& name) {
    const std::string device = name.empty() ? adapter_selected_ : name;
    if (device.empty()) return false;
    CodeSite.Send("NetDevice to Refresh = " + device);
    wlan::TNetDeviceManager devices;
    devices.Action = wlan::TDeviceAction::Restart;
    devices.MatchMode = wlan::TMatchMode::Contains;
    devices.DeviceName = device;
    devices.Apply();
    return true;
}

void TDM_JumpStart_Mgr::Skylet_DeleteReference() {
    const Liveness manager = life_.Watch();
    RoutineTrace routine(CodeSite, manager, "JumpStart - Skylet_DeleteReference");
    const std::string exe = PageManagerString ? PageManagerString("Param_Skylet_Exename") : std::string();
    if (!exe.empty() && shell::ProcessExists(exe)) {
        // The agent's own file beside the program, asked to quit.
        CodeSite.Send("Skylet Quit = " + exe);
        shell::RunAndWait("\"" + AppData().PathExe + exe + "\" -q", kShowNormal);
        if (manager.Gone()) return;
    }
    Delete_Skylet_RegValue();
    if (!Pause(1000) || !Check_WZC_Service()) return;
    const std::string shortcut =
        PageManagerString ? PageManagerString("Param_Skylet_Desktop_ShortcutName") : std::string();
    if (DeleteDesktopShortcut) DeleteDesktopShortcut(shortcut);
}

void TDM_JumpStart_Mgr::Delete_Skylet_RegValue() {
    CodeSite.Send("Skylet Autorun Deleted", shell::DeleteSkyletAutorun());
}

}  // namespace wiz::wps
