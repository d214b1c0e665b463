#include "wps_impl/tdm_jumpstart_mgr.h"

#include "base/routine_trace.h"
#include "base/secrets.h"
#include "base/text.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/lang_table.h"
#include "shell/main_window_links.h"
#include "shell/tools.h"
#include "wlan/main_trace.h"
#include "wlan/wlan_api_manager.h"
#include "wps_impl/jumpstart_rules.h"

namespace wiz::wps {

using platform::ComFailed;
using platform::HResult;
using shell::AppData;

namespace {

// What the server lists is outside input: the walks stop here.
constexpr int kMaxAdapters = 64;
constexpr int kMaxScanEntries = 256;

// The API object's own messages: nothing listens to them.
class SilentApiListener : public platform::JswApiListener {
public:
    void OnJswApiEvent(std::uint32_t, const std::string&) override {}
};
SilentApiListener api_listener;

std::string VersionText(const platform::JswVersion& v) {
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." + std::to_string(v[3]);
}

}  // namespace

// The trace takes the main trace's switch, as the other helpers of the road.
TDM_JumpStart_Mgr::TDM_JumpStart_Mgr() {
    CodeSite.SetEnabled(wlan::MainTrace().Enabled());
    shell::LoadBuiltIn(LangModule);
    if (shell::MainWindow().dispatcher) shell::MainWindow().dispatcher->Link(&LangModule);
}

TDM_JumpStart_Mgr::~TDM_JumpStart_Mgr() {
    // No event after this point: the engine goes before its listener.
    if (engine_) engine_->SetListener(nullptr);
    engine_.reset();
    Secrets::Forget(network_key_);
}

bool TDM_JumpStart_Mgr::Pause(std::uint32_t ms) {
    const Liveness manager = life_.Watch();
    const bool going = shell::PumpedWait(ms);
    if (manager.Gone()) return false;
    if (!going) CodeSite.Warning("JumpStart : the program ends, the wait stops");
    return going;
}

bool TDM_JumpStart_Mgr::PauseSeconds(const std::string& key, std::uint32_t fallback_ms) {
    std::int32_t seconds = 0;
    const bool integer = TryStrToInt(Str(key), &seconds) && seconds >= 0;
    return Pause(integer ? static_cast<std::uint32_t>(seconds) * 1000u : fallback_ms);
}

void TDM_JumpStart_Mgr::TraceFailure(const std::string& call, HResult result) {
    CodeSite.Error("Exception : " + call + " - Error Code = " + JswResultHex(result));
}

bool TDM_JumpStart_Mgr::StartJumpStart_API() {
    RoutineTrace routine(CodeSite, life_.Watch(), "JumpStart - StartJumpStart_API");
    std::unique_ptr<platform::JswApi> api;
    if (!ThePc().wps || ComFailed(ThePc().wps->CreateApi(&api)) || !api) {
        CodeSite.Error("Exception : Create JswAPI");
        return false;
    }
    if (ComFailed(api->Initialize())) {
        CodeSite.Error("Exception : Initialize JswAPI");
        return false;
    }
    if (ComFailed(api->SetListener(&api_listener))) CodeSite.Error("Exception : Create JswApiListener");
    Engine_Stop();
    api_ = std::move(api);
    adapter_.reset();
    adapter_info_.reset();
    selected_ap_.reset();
    GetModulesVersion();
    adapter_list_.clear();
    ap_list_.clear();
    adapter_selected_.clear();
    ap_selected_.clear();
    if (!wlan_) {
        // Its creation makes sure the wireless service runs, waiting on the loop.
        const Liveness manager = life_.Watch();
        auto wlan = std::make_unique<wlan::TWLANAPIManager>();
        if (manager.Gone()) return false;
        wlan_ = std::move(wlan);
    }
    return true;
}

bool TDM_JumpStart_Mgr::TestJumpStart_API() { return true; }

void TDM_JumpStart_Mgr::DeleteAdapter(std::size_t index) {
    if (index < adapter_list_.size()) adapter_list_.erase(adapter_list_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TDM_JumpStart_Mgr::GetModulesVersion() {
    static constexpr const char* kModules[] = {"Main", "Supplicant", "IMDriver", "ScIMDriver"};
    for (std::uint32_t i = 0; i < 4; ++i) {
        versions_[i] = {};
        const HResult result = api_->GetModuleVersion(static_cast<platform::JswModule>(i), &versions_[i]);
        if (ComFailed(result)) {
            TraceFailure("JswApi.GetModuleVersion", result);
            continue;
        }
        CodeSite.Send(std::string("Version Module ") + kModules[i] + " = " + VersionText(versions_[i]));
    }
}

void TDM_JumpStart_Mgr::AdapterList_Refresh() {
    RoutineTrace routine(CodeSite, life_.Watch(), "JumpStart - AdapterList_Refresh");
    adapter_list_.clear();
    if (!api_) {
        CodeSite.Error("JswApi = nil");
        return;
    }
    std::unique_ptr<platform::JswAdapterInfoEnum> adapters;
    HResult result = api_->EnumAdapters(&adapters);
    if (ComFailed(result) || !adapters) {
        TraceFailure("JswApi.EnumAdapters", result);
        CodeSite.Send("None device detected");
        return;
    }
    const Liveness manager = life_.Watch();
    for (int i = 0; i < kMaxAdapters; ++i) {
        std::unique_ptr<platform::JswAdapterInfo> info;
        result = adapters->GetNext(&info);
        if (ComFailed(result)) {
            TraceFailure("JswAdapterInfoEnum.GetNext", result);
            break;
        }
        if (!info) break;
        std::string description;
        result = info->GetDescription(&description);
        if (ComFailed(result)) {
            TraceFailure("JswAdapterInfo.GetDescription", result);
            continue;
        }
        adapter_list_.push_back(description);
        CodeSite.Send("Adapter = " + description);
        Loop().ProcessMessages();
        if (manager.Gone()) return;
    }
    if (adapter_list_.empty()) CodeSite.Send("None device detected");
}

bool TDM_JumpStart_Mgr::Adapter_Select(const std::string& name) {
    RoutineTrace routine(CodeSite, life_.Watch(), "JumpStart - Adapter_Select");
    if (adapter_list_.empty() || name.empty() || !api_) return false;
    if (adapter_info_ && adapter_) {
        std::string held;
        if (!ComFailed(adapter_info_->GetDescription(&held)) && SameText(held, name)) {
            CodeSite.Send("Adapter = Same previous : none process to do!");
            return true;
        }
    }
    std::unique_ptr<platform::JswAdapterInfoEnum> adapters;
    HResult result = api_->EnumAdapters(&adapters);
    if (ComFailed(result) || !adapters) {
        TraceFailure("JswApi.EnumAdapters", result);
        return false;
    }
    for (int i = 0; i < kMaxAdapters; ++i) {
        std::unique_ptr<platform::JswAdapterInfo> info;
        if (ComFailed(adapters->GetNext(&info)) || !info) break;
        std::string description;
        if (ComFailed(info->GetDescription(&description)) || !SameText(description, name)) continue;
        adapter_selected_ = description;
        CodeSite.Send("Adapter Selected = " + description);
        Engine_Stop();
        selected_ap_.reset();
        adapter_.reset();
        adapter_info_.reset();
        std::unique_ptr<platform::JswAdapter> adapter;
        result = api_->CreateAdapter(*info, &adapter);
        if (ComFailed(result) || !adapter) {
            TraceFailure("JswApi.CreateAdapter", result);
            return true;
        }
        adapter_ = std::move(adapter);
        adapter_info_ = std::move(info);
        TraceCapabilities();
        return true;
    }
    return false;
}

void TDM_JumpStart_Mgr::TraceCapabilities() {
    platform::JswAttrList capabilities;
    const HResult result = adapter_->GetCapabilities(&capabilities);
    if (ComFailed(result)) {
        TraceFailure("JswAdapter.GetCapabilities", result);
        return;
    }
    if (const platform::JswAttribute* band = capabilities.Find(platform::kJswAttrBand)) {
        const char* text = band->number == 1 ? "2.4 Ghz" : band->number == 2 ? "5 Ghz" : "Unknown";
        CodeSite.Send("Band", text);
    }
    if (const platform::JswAttribute* auth = capabilities.Find(platform::kJswAttrAuthenticationFlags))
        CodeSite.Send("Authentication Flags", JswResultHex(static_cast<HResult>(auth->number)));
    if (const platform::JswAttribute* enc = capabilities.Find(platform::kJswAttrEncryptionFlags))
        CodeSite.Send("Encryption Flags", JswResultHex(static_cast<HResult>(enc->number)));
}

std::unique_ptr<platform::JswScanList> TDM_JumpStart_Mgr::ScanList() {
    if (!adapter_) return nullptr;
    std::unique_ptr<platform::JswScanList> list;
    const HResult result = adapter_->GetScanList(only_wps_, &list);
    if (ComFailed(result)) {
        TraceFailure("JswAdapter.GetScanList", result);
        return nullptr;
    }
    return list;
}

std::string TDM_JumpStart_Mgr::EntryName(platform::JswScanEntry& entry) {
    platform::JswAttrList attributes;
    if (ComFailed(entry.GetAttributes(&attributes))) return {};
    const platform::JswAttribute* ssid = attributes.Find(platform::kJswAttrSsid);
    return ssid && ssid->kind == platform::JswAttribute::Kind::Text ? ssid->text : std::string();
}

void TDM_JumpStart_Mgr::APList_Refresh() {
    RoutineTrace routine(CodeSite, life_.Watch(), "JumpStart - APList_Refresh");
    if (!adapter_) {
        CodeSite.Send("Adapter = nil");
        return;
    }
    const HResult result = adapter_->RefreshScanList();
    if (ComFailed(result)) TraceFailure("JswAdapter.RefreshScanList", result);
    if (!PauseSeconds("Wait_APScanResult_sec", 3000)) return;
    only_wps_ = IsYes(Str("AP_OnlyWPS"));
    std::unique_ptr<platform::JswScanList> list = ScanList();
    if (!list) {
        CodeSite.Send("JswScanList = nil");
        return;
    }
    ap_list_.clear();
    const ApFilter filter{Str("AP_Prefix_Filter"), Str("AP_Suffix_Exclude_Filter"), Str("AP_Prefix_Priority"),
                          AppData().TestMode};
    for (int i = 0; i < kMaxScanEntries; ++i) {
        std::unique_ptr<platform::JswScanEntry> entry;
        if (ComFailed(list->GetNext(&entry)) || !entry) break;
        const std::string name = EntryName(*entry);
        if (name.empty()) continue;
        switch (JudgeAp(filter, name)) {
            case ApVerdict::Rejected: CodeSite.Send("Rejected SSID = " + name); break;
            case ApVerdict::ListedFirst: ap_list_.insert(ap_list_.begin(), name); break;
            case ApVerdict::Listed: ap_list_.push_back(name); break;
        }
    }
    CodeSite.Send("WPS Networks", static_cast<long long>(ap_list_.size()));
}

bool TDM_JumpStart_Mgr::AP_Select(const std::string& name) {
    RoutineTrace routine(CodeSite, life_.Watch(), "JumpStart - AP_Select");
    const std::string target = WithoutApMarker(name);
    std::unique_ptr<platform::JswScanList> list = target.empty() ? nullptr : ScanList();
    if (!list) {
        CodeSite.Send("No AP");
        return false;
    }
    for (int i = 0; i < kMaxScanEntries; ++i) {
        std::unique_ptr<platform::JswScanEntry> entry;
        if (ComFailed(list->GetNext(&entry)) || !entry) break;
        if (!SameText(EntryName(*entry), target)) continue;
        selected_ap_ = std::move(entry);
        ap_selected_ = target;
        CodeSite.Send("AP Selected = " + target);
        return true;
    }
    CodeSite.Send("AP not found = " + target);
    return false;
}

bool TDM_JumpStart_Mgr::Engine_Start() {
    RoutineTrace routine(CodeSite, life_.Watch(), "JumpStart - Engine_Start");
    if (!selected_ap_ || !adapter_ || !api_) {
        CodeSite.Send("Selected AP = nil");
        return false;
    }
    Engine_Stop();
    std::unique_ptr<platform::JswEngine> engine;
    if (ComFailed(api_->CreateEngine(platform::kJswEngineModePushButton, *adapter_, 0, &engine)) || !engine) {
        CodeSite.Error("Internal Exception : Creating MyEngine");
        return false;
    }
    if (ComFailed(engine->SetListener(this))) {
        CodeSite.Error("Internal Exception : Set Engine Listener on MyEngine");
        return false;
    }
    HResult result = engine->SetTarget(*selected_ap_);
    if (ComFailed(result)) {
        TraceFailure("JswEngine.SetTarget", result);
        engine->SetListener(nullptr);
        return false;
    }
    protocol_succeeded_ = false;
    CodeSite.Send("Starting Engine...");
    result = engine->Start();
    if (ComFailed(result)) {
        TraceFailure("JswEngine.Start", result);
        engine->SetListener(nullptr);
        return false;
    }
    engine_ = std::move(engine);
    CodeSite.Send("...Engine Started");
    return true;
}

void TDM_JumpStart_Mgr::Engine_Stop() {
    if (!engine_) return;
    CodeSite.Send("Stoping Engine...");
    std::unique_ptr<platform::JswEngine> engine = std::move(engine_);
    HResult result = engine->Stop();
    if (ComFailed(result)) TraceFailure("JswEngine.Stop", result);
    engine->SetListener(nullptr);
    if (adapter_) {
        result = adapter_->Release();
        if (ComFailed(result)) TraceFailure("JswAdapter.Release", result);
    }
    CodeSite.Send("...Engine Stopped");
}

void TDM_JumpStart_Mgr::OnJswEngineEvent(std::uint32_t code, const std::string& text) {
    const std::string name = JswEngineEventName(code);
    if (name.empty())
        CodeSite.Send("Engine Listerner Event : " + text);
    else
        CodeSite.Send("Engine Listerner Event : " + name + " - Event String : " + text);
    if (code != platform::kJswEngEvtProtocolSuccess || !engine_) return;
    CodeSite.Send("Protocol SUCCESS...");
    protocol_ap_ = {};
    protocol_credentials_ = {};
    if (ComFailed(engine_->GetProtocolAp(&protocol_ap_))) CodeSite.Error("Exception : JwsEngine.GetProtocolAp");
    if (ComFailed(engine_->GetProtocolCredentials(&protocol_credentials_)))
        CodeSite.Error("Exception : JwsEngine.GetProtocolCredentials");
    protocol_succeeded_ = true;
    Engine_Stop();
    ProcessProtocol_Success();
}

bool TDM_JumpStart_Mgr::ProcessProtocol_Success() {
    RoutineTrace routine(CodeSite, life_.Watch(), "JumpStart - ProcessProtocol_Success");
    credentials_retrieved_ = false;
    Secrets::Forget(network_key_);
    network_key_.clear();
    CodeSite.Send("Nb Credentials", static_cast<long long>(protocol_credentials_.items.size()));
    if (protocol_credentials_.items.empty()) return false;
    if (adapter_) {
        const HResult result = adapter_->Release();
        if (ComFailed(result)) TraceFailure("JswAdapter.Release", result);
    }
    const platform::JswAttribute* credential = protocol_credentials_.Find(platform::kJswAttrCredential);
    if (!credential) {
        CodeSite.Error("Exception : ProtocolCredentials.GetItem");
        return false;
    }
    if (credential->kind != platform::JswAttribute::Kind::List) {
        CodeSite.Error("Exception : MyCredentialAttrList Cast");
        return false;
    }
    if (!credential->list) {
        CodeSite.Error("ERROR : Credentials not retrieved !");
        return false;
    }
    const platform::JswAttribute* key = credential->list->Find(platform::kJswAttrNetworkKey);
    if (key && key->kind == platform::JswAttribute::Kind::Text) network_key_ = key->text;
    Secrets::Register(network_key_);
    credentials_retrieved_ = !network_key_.empty();
    CodeSite.Send("CredentialsRetrieved", credentials_retrieved_);
    return credentials_retrieved_;
}

}  // namespace wiz::wps
