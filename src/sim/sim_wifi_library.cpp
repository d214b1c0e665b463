#include "sim/sim_wifi_library.h"

#include <algorithm>

#include "base/text.h"

namespace wiz::sim {

namespace {

// Writes a text into a C buffer of `size` characters (terminator included).
bool PutText(const std::string& text, std::string* out, std::int32_t size) {
    if (!out || size < 1) return false;
    *out = Utf8Left(text, static_cast<std::size_t>(size - 1));
    return true;
}

}  // namespace

std::int32_t SimWiFiLibrary::Fault(const char* call, const std::string& detail) {
    platform::WinError e = faults_.Check(std::string("WiFi.") + call, detail);
    return e ? WiFiFaultStatus(e) : 0;
}

std::string SimWiFiLibrary::AdapterName(std::int32_t adapter) const {
    const RadioAdapter* a = radio_.Adapter(adapter);
    return a ? a->name : std::string();
}

// ---- The library itself ----------------------------------------------------

std::int32_t SimWiFiLibrary::SetLibraryOption(std::int32_t option, std::int32_t value) {
    if (std::int32_t f = Fault("SetLibraryOption", std::to_string(option))) return f;
    if (option == platform::kWiFiOptionDirectMode && value != 0 && value != 1) return kWiFiBadArgument;
    radio_.options[option] = value;
    return 0;
}

std::int32_t SimWiFiLibrary::GetLibraryOption(std::int32_t option) {
    if (std::int32_t f = Fault("GetLibraryOption", std::to_string(option))) return f;
    auto it = radio_.options.find(option);
    return it != radio_.options.end() ? it->second : 0;
}

std::int32_t SimWiFiLibrary::IsDirectWIFI() {
    if (std::int32_t f = Fault("IsDirectWIFI", {})) return f;
    return radio_.DirectMode() ? 1 : 0;
}

std::int32_t SimWiFiLibrary::IsNativeWIFI() {
    if (std::int32_t f = Fault("IsNativeWIFI", {})) return f;
    return radio_.native && !radio_.DirectMode() ? 1 : 0;
}

std::int32_t SimWiFiLibrary::GetWIFIManagerVersion() {
    if (std::int32_t f = Fault("GetWIFIManagerVersion", {})) return f;
    return radio_.version;
}

std::int32_t SimWiFiLibrary::InstallDriver(std::int32_t /*flags*/) {
    if (std::int32_t f = Fault("InstallDriver", {})) return f;
    return radio_.install_driver_succeeds ? 0 : kWiFiDriverFailed;
}

std::int32_t SimWiFiLibrary::GetWIFIServiceStatus() {
    if (std::int32_t f = Fault("GetWIFIServiceStatus", {})) return f;
    return radio_.service_running ? 1 : 0;
}

std::int32_t SimWiFiLibrary::SetWIFIServiceStatus(std::int32_t start) {
    if (std::int32_t f = Fault("SetWIFIServiceStatus", start ? "start" : "stop")) return f;
    if (start != 0 && start != 1) return kWiFiBadArgument;
    radio_.service_running = start == 1;
    return 0;
}

std::int32_t SimWiFiLibrary::SetStorageOptions(const std::string& path, std::int32_t /*flags*/) {
    if (std::int32_t f = Fault("SetStorageOptions", path)) return f;
    if (path.empty()) return kWiFiBadArgument;
    radio_.storage_path = path;
    return 0;
}

// ---- Adapters ----------------------------------------------------------------

std::int32_t SimWiFiLibrary::EnumerateAdapters() {
    if (std::int32_t f = Fault("EnumerateAdapters", {})) return f;
    Open();
    return static_cast<std::int32_t>(radio_.adapters.size());
}

std::int32_t SimWiFiLibrary::GetAdapterName(std::int32_t adapter, std::string* name, std::int32_t size) {
    if (std::int32_t f = Fault("GetAdapterName", AdapterName(adapter))) return f;
    Open();
    const RadioAdapter* a = radio_.Adapter(adapter);
    if (!a) return kWiFiBadAdapter;
    return PutText(a->name, name, size) ? 0 : kWiFiBadArgument;
}

std::int32_t SimWiFiLibrary::GetAdapterGUID(std::int32_t adapter, std::string* guid, std::int32_t size) {
    if (std::int32_t f = Fault("GetAdapterGUID", AdapterName(adapter))) return f;
    Open();
    const RadioAdapter* a = radio_.Adapter(adapter);
    if (!a) return kWiFiBadAdapter;
    return PutText(a->guid, guid, size) ? 0 : kWiFiBadArgument;
}

std::int32_t SimWiFiLibrary::GetAdapterIPInfo(std::int32_t adapter, std::string* address, std::string* mask,
                                              std::string* gateway, std::int32_t* dhcp, std::int32_t size) {
    if (std::int32_t f = Fault("GetAdapterIPInfo", AdapterName(adapter))) return f;
    Open();
    const RadioAdapter* a = radio_.Adapter(adapter);
    if (!a) return kWiFiBadAdapter;
    if (!address || !mask || !gateway || !dhcp || size < 1) return kWiFiBadArgument;
    PutText(a->configured.address, address, size);
    PutText(a->configured.mask, mask, size);
    PutText(a->configured.gateway, gateway, size);
    *dhcp = a->dhcp ? 1 : 0;
    return 0;
}

std::int32_t SimWiFiLibrary::SetAdapterIPInfo(std::int32_t adapter, const std::string& address, const std::string& mask,
                                              const std::string& gateway, std::int32_t dhcp) {
    if (std::int32_t f = Fault("SetAdapterIPInfo", AdapterName(adapter))) return f;
    Open();
    RadioAdapter* a = radio_.Adapter(adapter);
    if (!a) return kWiFiBadAdapter;
    if ((dhcp != 0 && dhcp != 1) || !IsDottedNumbers(address, 4) || !IsDottedNumbers(mask, 4) ||
        !IsDottedNumbers(gateway, 4))
        return kWiFiBadArgument;
    radio_.Configure(*a, dhcp == 1, IpSettings{address, mask, gateway});
    return 0;
}

std::int32_t SimWiFiLibrary::GetAdapterCurrentIPInfo(std::int32_t adapter, std::string* address, std::string* mask,
                                                     std::string* gateway, std::int32_t size) {
    if (std::int32_t f = Fault("GetAdapterCurrentIPInfo", AdapterName(adapter))) return f;
    Open();
    const RadioAdapter* a = radio_.Adapter(adapter);
    if (!a) return kWiFiBadAdapter;
    if (!address || !mask || !gateway || size < 1) return kWiFiBadArgument;
    IpSettings now = radio_.CurrentIp(*a);
    PutText(now.address, address, size);
    PutText(now.mask, mask, size);
    PutText(now.gateway, gateway, size);
    return 0;
}

// ---- Networks ------------------------------------------------------------------

std::int32_t SimWiFiLibrary::EnumerateAvailableNetworks(std::int32_t adapter, std::int32_t scan) {
    if (std::int32_t f = Fault("EnumerateAvailableNetworks", AdapterName(adapter))) return f;
    Open();
    RadioAdapter* a = radio_.Adapter(adapter);
    if (!a) return kWiFiBadAdapter;
    if (scan != 0 && scan != 1) return kWiFiBadArgument;
    if (scan == 1) {
        if (!radio_.RadioUsable()) return kWiFiServiceStopped;
        radio_.Scan(*a);
    }
    return static_cast<std::int32_t>(a->last_scan.size());
}

std::int32_t SimWiFiLibrary::GetAvailableNetworkName(std::int32_t adapter, std::int32_t network, std::string* name,
                                                     std::int32_t size) {
    const RadioAdapter* a = radio_.Adapter(adapter);
    bool listed = a && network >= 0 && static_cast<std::size_t>(network) < a->last_scan.size();
    std::string ssid = listed ? a->last_scan[network] : std::string();
    if (std::int32_t f = Fault("GetAvailableNetworkName", AdapterName(adapter) + " " + ssid)) return f;
    Open();
    if (!a) return kWiFiBadAdapter;
    if (!listed) return kWiFiBadNetwork;
    return PutText(ssid, name, size) ? 0 : kWiFiBadArgument;
}

std::int32_t SimWiFiLibrary::GetCurrentNetworkName(std::int32_t adapter, std::string* name, std::int32_t size) {
    if (std::int32_t f = Fault("GetCurrentNetworkName", AdapterName(adapter))) return f;
    Open();
    const RadioAdapter* a = radio_.Adapter(adapter);
    if (!a) return kWiFiBadAdapter;
    return PutText(a->associated, name, size) ? 0 : kWiFiBadArgument;
}

// ---- Profiles ------------------------------------------------------------------

std::int32_t SimWiFiLibrary::EnumerateProfiles(std::int32_t adapter) {
    if (std::int32_t f = Fault("EnumerateProfiles", AdapterName(adapter))) return f;
    Open();
    const RadioAdapter* a = radio_.Adapter(adapter);
    if (!a) return kWiFiBadAdapter;
    return static_cast<std::int32_t>(a->profiles.size());
}

std::int32_t SimWiFiLibrary::GetProfileName(std::int32_t adapter, std::int32_t profile, std::string* name,
                                            std::int32_t size) {
    const RadioAdapter* a = radio_.Adapter(adapter);
    bool stored = a && profile >= 0 && static_cast<std::size_t>(profile) < a->profiles.size();
    std::string profile_name = stored ? a->profiles[profile].name : std::string();
    if (std::int32_t f = Fault("GetProfileName", AdapterName(adapter) + " " + profile_name)) return f;
    Open();
    if (!a) return kWiFiBadAdapter;
    if (!stored) return kWiFiNoProfile;
    return PutText(profile_name, name, size) ? 0 : kWiFiBadArgument;
}

std::int32_t SimWiFiLibrary::DeleteProfile(std::int32_t adapter, std::int32_t profile) {
    RadioAdapter* a = radio_.Adapter(adapter);
    bool stored = a && profile >= 0 && static_cast<std::size_t>(profile) < a->profiles.size();
    std::string profile_name = stored ? a->profiles[profile].name : std::string();
    if (std::int32_t f = Fault("DeleteProfile", AdapterName(adapter) + " " + profile_name)) return f;
    Open();
    if (!a) return kWiFiBadAdapter;
    if (!stored) return kWiFiNoProfile;
    // Deleting the profile in use ends the association, as Windows does.
    if (!a->associated.empty() && SameText(a->associated_profile, profile_name)) radio_.Disassociate(*a);
    a->profiles.erase(a->profiles.begin() + profile);
    return 0;
}

std::int32_t SimWiFiLibrary::LoadTmpProfileFromString(const std::string& document) {
    RadioProfile profile;
    std::string why;
    bool read = ReadProfileDocument(document, &profile, &why);
    if (std::int32_t f = Fault("LoadTmpProfileFromString", read ? profile.name : std::string())) return f;
    Open();
    if (!read) return kWiFiBadDocument;
    std::int32_t handle = radio_.next_handle++;
    radio_.temporary[handle] = std::move(profile);
    return handle;
}

std::int32_t SimWiFiLibrary::SetTmpProfileOption(std::int32_t handle, const std::string& option,
                                                 const std::string& value) {
    auto it = radio_.temporary.find(handle);
    std::string profile_name = it != radio_.temporary.end() ? it->second.name : std::string();
    if (std::int32_t f = Fault("SetTmpProfileOption", profile_name + " " + option)) return f;
    Open();
    if (it == radio_.temporary.end()) return kWiFiUnknownHandle;
    if (!SameText(option, ".ConnectionMode") || (!SameText(value, "auto") && !SameText(value, "manual")))
        return kWiFiBadArgument;
    it->second.connection_mode = LowerCase(value);
    return 0;
}

std::int32_t SimWiFiLibrary::SetTmpProfileToAdapter(std::int32_t handle, std::int32_t adapter) {
    auto it = radio_.temporary.find(handle);
    std::string profile_name = it != radio_.temporary.end() ? it->second.name : std::string();
    if (std::int32_t f = Fault("SetTmpProfileToAdapter", AdapterName(adapter) + " " + profile_name)) return f;
    Open();
    RadioAdapter* a = radio_.Adapter(adapter);
    if (!a) return kWiFiBadAdapter;
    if (it == radio_.temporary.end()) return kWiFiUnknownHandle;
    auto same = std::find_if(a->profiles.begin(), a->profiles.end(),
                             [&](const RadioProfile& p) { return SameText(p.name, profile_name); });
    if (same != a->profiles.end()) *same = it->second;
    else a->profiles.push_back(it->second);
    return 0;
}

std::int32_t SimWiFiLibrary::FreeTmpProfile(std::int32_t handle) {
    auto it = radio_.temporary.find(handle);
    if (std::int32_t f = Fault("FreeTmpProfile", it != radio_.temporary.end() ? it->second.name : std::string()))
        return f;
    Open();
    if (it == radio_.temporary.end()) return kWiFiUnknownHandle;
    radio_.temporary.erase(it);
    return 0;
}

// ---- Connection ----------------------------------------------------------------

std::int32_t SimWiFiLibrary::ConnectToNetwork(std::int32_t adapter, const std::string& profile_name) {
    if (std::int32_t f = Fault("ConnectToNetwork", AdapterName(adapter) + " " + profile_name)) return f;
    Open();
    RadioAdapter* a = radio_.Adapter(adapter);
    if (!a) return kWiFiBadAdapter;
    auto profile = std::find_if(a->profiles.begin(), a->profiles.end(),
                                [&](const RadioProfile& p) { return SameText(p.name, profile_name); });
    if (profile == a->profiles.end()) return kWiFiNoProfile;
    if (!radio_.RadioUsable()) return kWiFiServiceStopped;
    const RadioNetwork* network = radio_.Network(profile->ssid);
    if (!network || !radio_.InRange(*a, *network)) return kWiFiNotInRange;
    // The attempt starts; a wrong key or security leaves the adapter unassociated.
    radio_.Associate(*a, *profile, *network);
    return 0;
}

std::int32_t SimWiFiLibrary::DisconnectFromNetwork(std::int32_t adapter) {
    if (std::int32_t f = Fault("DisconnectFromNetwork", AdapterName(adapter))) return f;
    Open();
    RadioAdapter* a = radio_.Adapter(adapter);
    if (!a) return kWiFiBadAdapter;
    radio_.Disassociate(*a);
    return 0;
}

std::int32_t SimWiFiLibrary::FreeAllResources() {
    if (std::int32_t f = Fault("FreeAllResources", {})) return f;
    radio_.temporary.clear();
    for (RadioAdapter& a : radio_.adapters) {
        a.last_scan.clear();
        if (radio_.DirectMode()) radio_.Disassociate(a);
    }
    radio_.released = true;
    return 0;
}

}  // namespace wiz::sim
