#include "wifi_impl/tdm_wifi_mgr_ng.h"

#include "base/text.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/form_dialer.h"
#include "shell/form_wait.h"
#include "shell/kit_switches.h"
#include "shell/main_window_links.h"
#include "shell/tools.h"
#include "wifi_impl/default_network_filter.h"
#include "wifi_impl/force_ndis_latch.h"
#include "wifi_impl/iteration_counter.h"
#include "wifi_impl/library_status.h"
#include "wifi_impl/missing_wifi_library.h"
#include "base/routine_trace.h"

namespace wiz::wifi {

using platform::WiFiFailed;
using shell::AppData;

TDM_WiFi_Mgr_NG::TDM_WiFi_Mgr_NG() : Timer_AppReady(Loop(), 10), Timer_GeneralUpdate(Loop(), 1000) {
    shell::LoadBuiltIn(LangModule);
    if (shell::MainWindow().dispatcher) shell::MainWindow().dispatcher->Link(&LangModule);
    Timer_AppReady.OnTimer = [this] { Timer_AppReadyTimer(); };
    Timer_GeneralUpdate.OnTimer = [this] { Timer_GeneralUpdateTimer(); };
    FormCreate();
}

TDM_WiFi_Mgr_NG::~TDM_WiFi_Mgr_NG() {
    // A progress window left open goes with the manager that drove it, and
    // so does the protection of the navigation it held.
    CloseOurDialer();
    ButtonsProtection(false);
}

void TDM_WiFi_Mgr_NG::FormCreate() {
    TraceScope scope(CodeSite, "WiFi_Mgr_NG - FormCreate");
    WiFiLib().SetLibraryOption(platform::kWiFiOptionDirectMode, ForceNDISLatch() ? 1 : 0);
    api_closed_ = true;
    StopSkylet();
    skylet_needed_ = false;
    device_list_.clear();
    library_index_.clear();
    ap_list_all_.clear();
    ap_list_.clear();
    curr_index_ = -1;
}

void TDM_WiFi_Mgr_NG::LinkLanguage(shell::LangDispatcher* dispatcher) {
    if (dispatcher) dispatcher->Link(&LangModule);
    else if (LangModule.Dispatcher()) LangModule.Dispatcher()->Unlink(&LangModule);
}

TDM_WiFi_Mgr_NG::PauseEnd TDM_WiFi_Mgr_NG::Pause(std::uint32_t ms) {
    const Liveness manager = life_.Watch();
    bool going = shell::PumpedWait(ms);
    if (manager.Gone()) return PauseEnd::Gone;
    if (!going) {
        CodeSite.Warning("WiFi_Mgr_NG : the program ends, the wait stops");
        return PauseEnd::Ending;
    }
    return PauseEnd::Done;
}

TDM_WiFi_Mgr_NG::PauseEnd TDM_WiFi_Mgr_NG::Await(const std::function<bool()>& done, std::uint32_t bound_ms) {
    const Liveness manager = life_.Watch();
    const wiz::WaitEnd end = Loop().WaitUntil([&] { return manager.Gone() || done(); }, bound_ms);
    if (manager.Gone()) return PauseEnd::Gone;
    switch (end) {
        case wiz::WaitEnd::Condition: return PauseEnd::Done;
        case wiz::WaitEnd::Bound: return PauseEnd::Bound;
        case wiz::WaitEnd::Ending: break;
    }
    CodeSite.Warning("WiFi_Mgr_NG : the program ends, the wait stops");
    return PauseEnd::Ending;
}

int TDM_WiFi_Mgr_NG::LibraryIndex(int device_index) const {
    if (device_index < 0 || device_index >= NbWiFiDevice()) return -1;
    return library_index_[static_cast<std::size_t>(device_index)];
}

void TDM_WiFi_Mgr_NG::ButtonsProtection(bool on) {
    if (on == buttons_protected_) return;
    buttons_protected_ = on;
    if (OnButtonsProtection) OnButtonsProtection(on);
}

// ---- Tray agent ----------------------------------------------------------------

void TDM_WiFi_Mgr_NG::StopSkylet() {
    std::string file = AppData().PathExe + Str("Param_Skylet_Exe");
    if (shell::RunProgram(file, "-q")) CodeSite.Send("StopSkylet", file);
}

void TDM_WiFi_Mgr_NG::StartSkylet() {
    std::string file = AppData().PathExe + Str("Param_Skylet_Exe");
    if (shell::RunProgram(file, "")) CodeSite.Send("StartSkylet", file);
}

// ---- Start and stop --------------------------------------------------------------

void TDM_WiFi_Mgr_NG::Start_WiFiAPI() {
    RoutineTrace routine(CodeSite, life_.Watch(), "WiFi_Mgr_NG - Start_WiFiAPI");
    api_closed_ = false;
    if (AppData().ForceNDIS) {
        SetForceNDISLatch();
        CodeSite.Warning("WiFi : FORCE NDIS Mode Driver !");
    }
    platform::WiFiLibrary& lib = WiFiLib();
    lib.SetLibraryOption(platform::kWiFiOptionDirectMode, ForceNDISLatch() ? 1 : 0);
    bool recent = AppData().IsSeven || AppData().IsVista || AppData().IsXPSP2 || AppData().IsXPSP2Plus;
    if (!recent || ForceNDISLatch()) {
        std::int32_t r = lib.InstallDriver(0);
        if (WiFiFailed(r)) {
            CodeSite.Error("InstallDriver = " + std::to_string(r));
            return;
        }
    }
    Timer_AppReady.SetEnabled(true);
    // The start-up analysis runs inside this wait; nothing follows it.
    (void)Pause(1000);
}

void TDM_WiFi_Mgr_NG::Timer_AppReadyTimer() {
    RoutineTrace routine(CodeSite, life_.Watch(), "WiFi_Mgr_NG - Timer_AppReadyTimer");
    Timer_AppReady.SetEnabled(false);
    shell::FormWaitScope wait(Str("MsgWait_WiFi_Analyze"));
    if (!wait.Going()) return;  // the program is ending
    platform::WiFiLibrary& lib = WiFiLib();
    CodeSite.Send("IsNativeWIFI", static_cast<long long>(lib.IsNativeWIFI()));
    CodeSite.Send("GetLibraryOption(1)", static_cast<long long>(lib.GetLibraryOption(1)));
    bool direct = lib.IsDirectWIFI() == 1;
    CodeSite.Send("IsDirectWIFI", direct);
    std::int32_t v = lib.GetWIFIManagerVersion();
    CodeSite.Send("WiFiMan Version",
                  std::to_string(v / 100) + "." + std::to_string((v % 100) / 10) + "." + std::to_string(v % 10));
    std::int32_t service = lib.GetWIFIServiceStatus();
    CodeSite.Send("GetWIFIServiceStatus", static_cast<long long>(service));
    if (direct) {
        if (service == 1) lib.SetWIFIServiceStatus(0);
        std::int32_t r = lib.SetStorageOptions(AppData().AppDataDir + "\\" + Str("Param_Profiles_FileName"), 0);
        if (WiFiFailed(r)) CodeSite.Error("SetStorageOptions = " + std::to_string(r));
    } else if (service == 0) {
        lib.SetWIFIServiceStatus(1);
    }
    skylet_needed_ = direct;
    RefreshDeviceList(AdapterChoice::Rule);
    if (Pause(500) != PauseEnd::Done) return;
    RefreshAP(true);
    Timer_GeneralUpdate.SetEnabled(true);
    (void)Pause(1000);
}

void TDM_WiFi_Mgr_NG::Stop_WiFiAPI() {
    RoutineTrace routine(CodeSite, life_.Watch(), "WiFi_Mgr_NG - Stop_WiFiAPI");
    if (api_closed_) {
        CodeSite.Warning("WiFi API Already Closed");
        return;
    }
    WiFiLib().FreeAllResources();
    Timer_AppReady.SetEnabled(false);
    Timer_GeneralUpdate.SetEnabled(false);
    api_closed_ = true;
    // The pause lets the library let go of the driver. The tray agent comes
    // back even when the program ends meanwhile: that is when the library is
    // normally released.
    if (Pause(1000) == PauseEnd::Gone) return;
    if (skylet_needed_) StartSkylet();
}

// ---- Adapters ---------------------------------------------------------------------

void TDM_WiFi_Mgr_NG::RefreshDeviceList(AdapterChoice choice) {
    TraceScope scope(CodeSite, "WiFi_Mgr_NG - RefreshDeviceList");
    // The adapter selected before the refresh, to keep it when asked.
    const int kept_library_index = LibraryIndex(curr_index_);
    const std::string kept_name =
        kept_library_index >= 0 ? device_list_[static_cast<std::size_t>(curr_index_)] : std::string();
    const bool kept_dongle = mode_usb_dongle_;
    device_list_.clear();
    library_index_.clear();
    mode_usb_dongle_ = false;
    platform::WiFiLibrary& lib = WiFiLib();
    std::int32_t count = lib.EnumerateAdapters();
    if (WiFiFailed(count)) {
        CodeSite.Error("ERROR : EnumerateAdapters");
        SetCurrWiFiDeviceIndex(-1);
        return;
    }
    // An adapter whose name cannot be read is left out; the entries keep the
    // library's index of their adapter.
    for (std::int32_t i = 0; i < count; ++i) {
        std::string name;
        if (WiFiFailed(lib.GetAdapterName(i, &name, platform::kWiFiTextSize))) {
            CodeSite.Error("ERROR : GetAdapterName");
            continue;
        }
        device_list_.push_back(UpToZero(name));
        library_index_.push_back(i);
    }
    CodeSite.Send("NbWiFiDevice", static_cast<long long>(NbWiFiDevice()));
    if (choice == AdapterChoice::KeepSelected && kept_library_index >= 0) {
        const int found = FindDevice(kept_name, kept_library_index);
        if (found >= 0) {
            CodeSite.Send("Selected WiFi device kept", kept_name);
            mode_usb_dongle_ = kept_dongle;
            // Listed at another place now: the selection follows it.
            if (found != curr_index_) SetCurrWiFiDeviceIndex(found);
            return;
        }
        CodeSite.Warning("Selected WiFi device gone : " + kept_name);
    }
    ApplySelectionRule();
}

int TDM_WiFi_Mgr_NG::FindDevice(const std::string& name, int library_index) const {
    int found = -1;
    for (int k = 0; k < NbWiFiDevice(); ++k) {
        if (device_list_[static_cast<std::size_t>(k)] != name) continue;
        if (library_index_[static_cast<std::size_t>(k)] == library_index) return k;
        if (found < 0) found = k;
    }
    return found;
}

void TDM_WiFi_Mgr_NG::ApplySelectionRule() {
    if (device_list_.empty()) {
        SetCurrWiFiDeviceIndex(-1);
    } else if (device_list_.size() == 1) {
        SetCurrWiFiDeviceIndex(0);
    } else if (shell::DongleMode()) {
        std::string wanted = Str(AppData().IsVista ? "Param_Default_Device_Vista" : "Param_Default_Device");
        CodeSite.Send("Default USB Device", wanted);
        if (wanted.empty()) {
            SetCurrWiFiDeviceIndex(0);
            return;
        }
        for (std::size_t k = 0; k < device_list_.size(); ++k) {
            if (UpperCase(device_list_[k]).find(UpperCase(wanted)) != std::string::npos) {
                mode_usb_dongle_ = true;
                CodeSite.Send("ModeUSBDongle", true);
                SetCurrWiFiDeviceIndex(static_cast<int>(k));
                return;
            }
        }
        SetCurrWiFiDeviceIndex(0);
    }
}

void TDM_WiFi_Mgr_NG::SetCurrWiFiDeviceIndex(int index) {
    TraceScope scope(CodeSite, "WiFi_Mgr_NG - SetCurrWiFiDeviceIndex");
    if (index == -1) {
        CodeSite.Warning("No WiFi device selected");
        return;
    }
    if (index < 0 || index >= NbWiFiDevice()) {
        CodeSite.Error("ERROR : WiFi device index out of range = " + std::to_string(index));
        return;
    }
    curr_index_ = index;
    const int lib_index = LibraryIndex(index);
    platform::WiFiLibrary& lib = WiFiLib();
    std::string address, mask, gateway;
    std::int32_t dhcp = 0;
    if (!WiFiFailed(lib.GetAdapterIPInfo(lib_index, &address, &mask, &gateway, &dhcp, platform::kWiFiShortTextSize))) {
        if (dhcp != 1) {
            CodeSite.Send("Setting DHCP on WiFI Device...");
            if (WiFiFailed(lib.SetAdapterIPInfo(lib_index, UpToZero(address), UpToZero(mask), UpToZero(gateway), 1)))
                CodeSite.Error("ERROR : SetAdapterIPInfo");
        }
    } else {
        CodeSite.Error("ERROR : GetAdapterIPInfo");
    }
    std::string guid;
    curr_guid_ = WiFiFailed(lib.GetAdapterGUID(lib_index, &guid, platform::kWiFiTextSize)) ? "" : UpToZero(guid);
    curr_device_name_ = device_list_[static_cast<std::size_t>(index)];
    CodeSite.Send("CurrDeviceName", curr_device_name_);
    CodeSite.Send("CurrGUID", curr_guid_);
}

// ---- Networks ---------------------------------------------------------------------

void TDM_WiFi_Mgr_NG::RefreshAP(bool auto_scan) {
    TraceScope scope(CodeSite, "WiFi_Mgr_NG - RefreshAP");
    ap_list_.clear();
    ap_list_all_.clear();
    const int lib_index = LibraryIndex(curr_index_);
    if (lib_index < 0) {
        CodeSite.Warning("No WiFi device selected : no scan");
        return;
    }
    platform::WiFiLibrary& lib = WiFiLib();
    if (auto_scan && lib.IsDirectWIFI() == 1) lib.SetLibraryOption(platform::kWiFiOptionScanTime, 3000);
    std::int32_t count = lib.EnumerateAvailableNetworks(lib_index, auto_scan ? 1 : 0);
    if (WiFiFailed(count)) {
        CodeSite.Error("ERROR : EnumerateAvailableNetworks : #" + StatusHex(count));
        return;
    }
    DefaultNetworkFilter filter = FilterFromTable(LangModule, AppData().ForceWEP, AppData().TestMode);
    for (std::int32_t i = 0; i < count; ++i) {
        std::string name;
        if (WiFiFailed(lib.GetAvailableNetworkName(lib_index, i, &name, platform::kWiFiTextSize))) {
            CodeSite.Error("ERROR : GetAvailableNetworkName - Index = " + std::to_string(i));
            continue;
        }
        name = UpToZero(name);
        if (name.empty()) continue;
        ap_list_all_.push_back(name);
        if (filter.Passes(name)) {
            ap_list_.push_back(name);
            CodeSite.Warning("Default AP Found = " + name);
        }
    }
}

int TDM_WiFi_Mgr_NG::WiFi_Initialize() {
    RoutineTrace routine(CodeSite, life_.Watch(), "WiFi_Mgr_NG - WiFi_Initialize");
    {
        shell::FormWaitScope wait(Str("MsgWait_WiFi_Analyze"));
        if (!wait.Going()) return kInitNoAdapter;
        RefreshAP(true);
        if (Pause(1000) != PauseEnd::Done) return kInitNoAdapter;
    }
    selected_ap_.clear();
    int result;
    if (device_list_.empty()) {
        result = kInitNoAdapter;
    } else if (ap_list_.empty()) {
        result = kInitNoNetwork;
    } else if (ap_list_.size() >= 2) {
        result = kInitSeveralNetworks;
    } else {
        selected_ap_ = ap_list_.front();
        CodeSite.Send("SelectedAP", selected_ap_);
        result = kInitOneNetwork;
    }
    CodeSite.Send("WiFi_Initialize", static_cast<long long>(result));
    return result;
}

// ---- Periodic update ---------------------------------------------------------------

void TDM_WiFi_Mgr_NG::Timer_GeneralUpdateTimer() {
    switch (AdvanceIteration(AppData().Iteration)) {
        case TickWork::RefreshDevices: RefreshDeviceList(AdapterChoice::KeepSelected); break;
        case TickWork::RefreshNetworks: RefreshAP(WiFiLib().IsDirectWIFI() == 1); break;
        case TickWork::None: break;
    }
}

}  // namespace wiz::wifi
