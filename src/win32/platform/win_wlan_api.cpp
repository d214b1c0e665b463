#include "win32/platform/win_wlan_api.h"

#include "win32/platform/wlanapi_api.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "win32/platform/wide_text.h"

namespace wiz::win32 {

using namespace platform;

namespace {

constexpr wchar_t kLibraryName[] = L"wlanapi.dll";
// WlanGetProfile's input flag: the key in the clear, where the caller may read it.
constexpr DWORD kGetPlaintextKey = 4;

// The export as its own function type, from the system's prototypes.
#define WIZ_ENTRY(name) reinterpret_cast<decltype(&::name)>(Entry(WlanExport::name))

HANDLE ToHandle(WlanHandle handle) { return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handle)); }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "{8-4-4-4-12}" hexadecimal text; anything else is the all-zero GUID.
GUID ToGuid(const std::string& text) {
    GUID zero{};
    static constexpr char kShape[] = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    if (text.size() != sizeof kShape - 1) return zero;
    std::uint8_t bytes[16] = {};
    int nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kShape[i] != 'X') {
            if (text[i] != kShape[i]) return zero;
            continue;
        }
        int v = HexValue(text[i]);
        if (v < 0) return zero;
        bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] << 4 | v);
        ++nibble;
    }
    GUID g;
    g.Data1 = static_cast<unsigned long>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    g.Data2 = static_cast<unsigned short>(bytes[4] << 8 | bytes[5]);
    g.Data3 = static_cast<unsigned short>(bytes[6] << 8 | bytes[7]);
    std::copy(bytes + 8, bytes + 16, g.Data4);
    return g;
}

std::string GuidText(const GUID& g) {
    char text[40];
    std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned long>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2],
                  g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

std::string Text(const WCHAR* wide, std::size_t capacity) { return Utf8(wide, capacity); }

WlanSsid Ssid(const DOT11_SSID& s) {
    WlanSsid out;
    out.length = s.uSSIDLength;
    std::copy(s.ucSSID, s.ucSSID + sizeof s.ucSSID, out.bytes.begin());
    return out;
}

WlanMacAddress Mac(const DOT11_MAC_ADDRESS& m) {
    WlanMacAddress out;
    std::copy(m, m + 6, out.begin());
    return out;
}

WlanMacFrameStatistics MacFrames(const WLAN_MAC_FRAME_STATISTICS& s) {
    return {s.ullTransmittedFrameCount,  s.ullReceivedFrameCount,   s.ullWEPExcludedCount,
            s.ullTKIPLocalMICFailures,   s.ullTKIPReplays,          s.ullTKIPICVErrorCount,
            s.ullCCMPReplays,            s.ullCCMPDecryptErrors,    s.ullWEPUndecryptableCount,
            s.ullWEPICVErrorCount,       s.ullDecryptSuccessCount,  s.ullDecryptFailureCount};
}

WlanPhyFrameStatistics PhyFrames(const WLAN_PHY_FRAME_STATISTICS& s) {
    return {s.ullTransmittedFrameCount, s.ullMulticastTransmittedFrameCount, s.ullFailedCount,
            s.ullRetryCount,            s.ullMultipleRetryCount,             s.ullACKFailureCount,
            s.ullReceivedFrameCount,    s.ullMulticastReceivedFrameCount,    s.ullFrameDuplicateCount,
            s.ullFCSErrorCount};
}

}  // namespace

WinWlanApi::WinWlanApi(std::string library) : library_(std::move(library)) {}

WinWlanApi::~WinWlanApi() {
    if (module_) FreeLibrary(static_cast<HMODULE>(module_));
}

std::uintptr_t WinWlanApi::Load() {
    if (!module_) {
        // No error box for a damaged file.
        UINT old_mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
        HMODULE module = library_.empty() ? LoadLibraryW(kLibraryName) : LoadLibraryW(Wide(library_).c_str());
        SetErrorMode(old_mode);
        if (!module) return 0;
        module_ = module;
        for (int i = 0; i < kWlanExportCount; ++i)
            entries_[i] = reinterpret_cast<void*>(
                GetProcAddress(module, WlanExportName(static_cast<WlanExport>(i))));
    }
    return reinterpret_cast<std::uintptr_t>(module_);
}

std::uintptr_t WinWlanApi::EntryPoint(WlanExport entry) const { return reinterpret_cast<std::uintptr_t>(Entry(entry)); }

bool WinWlanApi::Free() {
    if (!module_) return true;
    if (!FreeLibrary(static_cast<HMODULE>(module_))) return false;
    module_ = nullptr;
    entries_.fill(nullptr);
    return true;
}

void WinWlanApi::FreeMemory(void* memory) const {
    auto fn = WIZ_ENTRY(WlanFreeMemory);
    if (memory && fn) fn(memory);  // without the export the buffer stays (a library that lacks it is broken)
}

// The answer of a call whose entry is empty: nothing loaded, or an export the library lacks.
#define WIZ_MISSING (module_ ? kErrorProcNotFound : kErrorDllNotLoaded)

WinError WinWlanApi::OpenHandle(std::uint32_t client_version, std::uint32_t* negotiated_version, WlanHandle* handle) {
    auto fn = WIZ_ENTRY(WlanOpenHandle);
    if (!fn) return WIZ_MISSING;
    DWORD negotiated = 0;
    HANDLE h = nullptr;
    DWORD r = fn(client_version, nullptr, &negotiated, &h);
    if (r == ERROR_SUCCESS) {
        if (negotiated_version) *negotiated_version = negotiated;
        if (handle) *handle = reinterpret_cast<std::uintptr_t>(h);
    }
    return static_cast<WinError>(r);
}

WinError WinWlanApi::CloseHandle(WlanHandle handle) {
    auto fn = WIZ_ENTRY(WlanCloseHandle);
    if (!fn) return WIZ_MISSING;
    return static_cast<WinError>(fn(ToHandle(handle), nullptr));
}

WinError WinWlanApi::EnumInterfaces(WlanHandle handle, std::vector<WlanInterfaceInfo>* interfaces) {
    auto fn = WIZ_ENTRY(WlanEnumInterfaces);
    if (!fn) return WIZ_MISSING;
    PWLAN_INTERFACE_INFO_LIST list = nullptr;
    DWORD r = fn(ToHandle(handle), nullptr, &list);
    if (r == ERROR_SUCCESS && list && interfaces) {
        interfaces->clear();
        for (DWORD i = 0; i < list->dwNumberOfItems; ++i) {
            const WLAN_INTERFACE_INFO& info = list->InterfaceInfo[i];
            interfaces->push_back({GuidText(info.InterfaceGuid),
                                   Text(info.strInterfaceDescription, WLAN_MAX_NAME_LENGTH),
                                   static_cast<std::uint32_t>(info.isState)});
        }
    }
    FreeMemory(list);
    return static_cast<WinError>(r);
}

WinError WinWlanApi::QueryCurrentConnection(WlanHandle handle, const std::string& guid,
                                            WlanConnectionAttributes* connection) {
    auto fn = WIZ_ENTRY(WlanQueryInterface);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    DWORD size = 0;
    void* data = nullptr;
    DWORD r = fn(ToHandle(handle), &g, wlan_intf_opcode_current_connection, nullptr, &size, &data, nullptr);
    if (r == ERROR_SUCCESS && data && size >= sizeof(WLAN_CONNECTION_ATTRIBUTES) && connection) {
        const auto& a = *static_cast<const WLAN_CONNECTION_ATTRIBUTES*>(data);
        const WLAN_ASSOCIATION_ATTRIBUTES& as = a.wlanAssociationAttributes;
        const WLAN_SECURITY_ATTRIBUTES& sec = a.wlanSecurityAttributes;
        WlanConnectionAttributes c;
        c.state = a.isState;
        c.connection_mode = a.wlanConnectionMode;
        c.profile_name = Text(a.strProfileName, WLAN_MAX_NAME_LENGTH);
        c.ssid = Ssid(as.dot11Ssid);
        c.bss_type = as.dot11BssType;
        c.bssid = Mac(as.dot11Bssid);
        c.phy_type = as.dot11PhyType;
        c.phy_index = as.uDot11PhyIndex;
        c.signal_quality = as.wlanSignalQuality;
        c.rx_rate = as.ulRxRate;
        c.tx_rate = as.ulTxRate;
        c.security_enabled = sec.bSecurityEnabled != FALSE;
        c.one_x_enabled = sec.bOneXEnabled != FALSE;
        c.auth_algorithm = sec.dot11AuthAlgorithm;
        c.cipher_algorithm = sec.dot11CipherAlgorithm;
        *connection = std::move(c);
    }
    FreeMemory(data);
    return static_cast<WinError>(r);
}

WinError WinWlanApi::QueryStatistics(WlanHandle handle, const std::string& guid, WlanStatistics* statistics) {
    auto fn = WIZ_ENTRY(WlanQueryInterface);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    DWORD size = 0;
    void* data = nullptr;
    DWORD r = fn(ToHandle(handle), &g, wlan_intf_opcode_statistics, nullptr, &size, &data, nullptr);
    constexpr std::size_t kHead = offsetof(WLAN_STATISTICS, PhyCounters);
    if (r == ERROR_SUCCESS && data && size >= kHead && statistics) {
        const auto& s = *static_cast<const WLAN_STATISTICS*>(data);
        WlanStatistics out;
        out.four_way_handshake_failures = s.ullFourWayHandshakeFailures;
        out.tkip_counter_measures_invoked = s.ullTKIPCounterMeasuresInvoked;
        out.unicast = MacFrames(s.MacUcastCounters);
        out.multicast = MacFrames(s.MacMcastCounters);
        // Only the PHYs the buffer really holds.
        std::size_t room = (size - kHead) / sizeof(WLAN_PHY_FRAME_STATISTICS);
        for (DWORD i = 0; i < s.dwNumberOfPhys && i < room; ++i) out.phys.push_back(PhyFrames(s.PhyCounters[i]));
        *statistics = std::move(out);
    }
    FreeMemory(data);
    return static_cast<WinError>(r);
}

WinError WinWlanApi::QueryRadioState(WlanHandle handle, const std::string& guid, WlanRadioState* radio) {
    auto fn = WIZ_ENTRY(WlanQueryInterface);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    DWORD size = 0;
    void* data = nullptr;
    DWORD r = fn(ToHandle(handle), &g, wlan_intf_opcode_radio_state, nullptr, &size, &data, nullptr);
    if (r == ERROR_SUCCESS && data && size >= sizeof(DWORD) && radio) {
        const auto& s = *static_cast<const WLAN_RADIO_STATE*>(data);
        std::size_t room = (size - offsetof(WLAN_RADIO_STATE, PhyRadioState)) / sizeof(WLAN_PHY_RADIO_STATE);
        WlanRadioState out;
        for (DWORD i = 0; i < s.dwNumberOfPhys && i < room && i < 64; ++i)
            out.phys.push_back({s.PhyRadioState[i].dwPhyIndex,
                                static_cast<std::uint32_t>(s.PhyRadioState[i].dot11SoftwareRadioState),
                                static_cast<std::uint32_t>(s.PhyRadioState[i].dot11HardwareRadioState)});
        *radio = std::move(out);
    }
    FreeMemory(data);
    return static_cast<WinError>(r);
}

WinError WinWlanApi::Scan(WlanHandle handle, const std::string& guid) {
    auto fn = WIZ_ENTRY(WlanScan);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    return static_cast<WinError>(fn(ToHandle(handle), &g, nullptr, nullptr, nullptr));
}

WinError WinWlanApi::GetAvailableNetworkList(WlanHandle handle, const std::string& guid, std::uint32_t flags,
                                             std::vector<WlanAvailableNetwork>* networks) {
    auto fn = WIZ_ENTRY(WlanGetAvailableNetworkList);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    PWLAN_AVAILABLE_NETWORK_LIST list = nullptr;
    DWORD r = fn(ToHandle(handle), &g, flags, nullptr, &list);
    if (r == ERROR_SUCCESS && list && networks) {
        networks->clear();
        for (DWORD i = 0; i < list->dwNumberOfItems; ++i) {
            const WLAN_AVAILABLE_NETWORK& n = list->Network[i];
            WlanAvailableNetwork out;
            out.profile_name = Text(n.strProfileName, WLAN_MAX_NAME_LENGTH);
            out.ssid = Ssid(n.dot11Ssid);
            out.bss_type = n.dot11BssType;
            out.bssid_count = n.uNumberOfBssids;
            out.connectable = n.bNetworkConnectable != FALSE;
            out.not_connectable_reason = n.wlanNotConnectableReason;
            for (ULONG k = 0; k < n.uNumberOfPhyTypes && k < WLAN_MAX_PHY_TYPE_NUMBER; ++k)
                out.phy_types.push_back(n.dot11PhyTypes[k]);
            out.more_phy_types = n.bMorePhyTypes != FALSE;
            out.signal_quality = n.wlanSignalQuality;
            out.security_enabled = n.bSecurityEnabled != FALSE;
            out.default_auth_algorithm = n.dot11DefaultAuthAlgorithm;
            out.default_cipher_algorithm = n.dot11DefaultCipherAlgorithm;
            out.flags = n.dwFlags;
            networks->push_back(std::move(out));
        }
    }
    FreeMemory(list);
    return static_cast<WinError>(r);
}

WinError WinWlanApi::GetNetworkBssList(WlanHandle handle, const std::string& guid, std::uint32_t bss_type,
                                       std::vector<WlanBssEntry>* entries) {
    auto fn = WIZ_ENTRY(WlanGetNetworkBssList);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    PWLAN_BSS_LIST list = nullptr;
    // No SSID: every BSS of the type (the security flag is then ignored).
    DWORD r = fn(ToHandle(handle), &g, nullptr, static_cast<DOT11_BSS_TYPE>(bss_type), FALSE, nullptr, &list);
    if (r == ERROR_SUCCESS && list && entries) {
        entries->clear();
        for (DWORD i = 0; i < list->dwNumberOfItems; ++i) {
            const WLAN_BSS_ENTRY& e = list->wlanBssEntries[i];
            WlanBssEntry out;
            out.ssid = Ssid(e.dot11Ssid);
            out.bssid = Mac(e.dot11Bssid);
            out.bss_type = e.dot11BssType;
            out.rssi = e.lRssi;
            out.link_quality = e.uLinkQuality;
            out.beacon_period = e.usBeaconPeriod;
            out.timestamp = e.ullTimestamp;
            out.host_timestamp = e.ullHostTimestamp;
            out.capability = e.usCapabilityInformation;
            out.center_frequency = e.ulChCenterFrequency;
            ULONG rates = std::min<ULONG>(e.wlanRateSet.uRateSetLength / sizeof(USHORT), DOT11_RATE_SET_MAX_LENGTH);
            out.rate_set.rates.assign(e.wlanRateSet.usRateSet, e.wlanRateSet.usRateSet + rates);
            entries->push_back(std::move(out));
        }
    }
    FreeMemory(list);
    return static_cast<WinError>(r);
}

// The document holds the Wi-Fi key: it is handed over and never traced.
WinError WinWlanApi::SetProfile(WlanHandle handle, const std::string& guid, std::uint32_t flags,
                                const std::string& document, bool overwrite, std::uint32_t* reason_code) {
    auto fn = WIZ_ENTRY(WlanSetProfile);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    std::wstring xml = Wide(document);
    DWORD reason = 0;
    DWORD r = fn(ToHandle(handle), &g, flags, xml.c_str(), nullptr, overwrite ? TRUE : FALSE, nullptr, &reason);
    if (reason_code) *reason_code = reason;
    return static_cast<WinError>(r);
}

WinError WinWlanApi::Connect(WlanHandle handle, const std::string& guid, const std::string& profile_name,
                             std::uint32_t bss_type) {
    auto fn = WIZ_ENTRY(WlanConnect);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    std::wstring profile = Wide(profile_name);
    WLAN_CONNECTION_PARAMETERS parameters{};
    parameters.wlanConnectionMode = wlan_connection_mode_profile;
    parameters.strProfile = profile.c_str();
    parameters.dot11BssType = static_cast<DOT11_BSS_TYPE>(bss_type);
    return static_cast<WinError>(fn(ToHandle(handle), &g, &parameters, nullptr));
}

WinError WinWlanApi::Disconnect(WlanHandle handle, const std::string& guid) {
    auto fn = WIZ_ENTRY(WlanDisconnect);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    return static_cast<WinError>(fn(ToHandle(handle), &g, nullptr));
}

WinError WinWlanApi::SetInterface(WlanHandle handle, const std::string& guid, std::uint32_t opcode,
                                  std::uint32_t value) {
    auto fn = WIZ_ENTRY(WlanSetInterface);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    DWORD data = value;
    return static_cast<WinError>(
        fn(ToHandle(handle), &g, static_cast<WLAN_INTF_OPCODE>(opcode), sizeof data, &data, nullptr));
}

WinError WinWlanApi::GetProfileList(WlanHandle handle, const std::string& guid, std::vector<WlanProfileInfo>* profiles) {
    auto fn = WIZ_ENTRY(WlanGetProfileList);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    PWLAN_PROFILE_INFO_LIST list = nullptr;
    DWORD r = fn(ToHandle(handle), &g, nullptr, &list);
    if (r == ERROR_SUCCESS && list && profiles) {
        profiles->clear();
        for (DWORD i = 0; i < list->dwNumberOfItems; ++i)
            profiles->push_back({Text(list->ProfileInfo[i].strProfileName, WLAN_MAX_NAME_LENGTH),
                                 static_cast<std::uint32_t>(list->ProfileInfo[i].dwFlags)});
    }
    FreeMemory(list);
    return static_cast<WinError>(r);
}

WinError WinWlanApi::SetProfileList(WlanHandle handle, const std::string& guid, const std::vector<std::string>& names) {
    auto fn = WIZ_ENTRY(WlanSetProfileList);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    std::vector<std::wstring> wide;
    for (const std::string& n : names) wide.push_back(Wide(n));
    std::vector<LPCWSTR> pointers;
    for (const std::wstring& w : wide) pointers.push_back(w.c_str());
    return static_cast<WinError>(fn(ToHandle(handle), &g, static_cast<DWORD>(pointers.size()),
                                    pointers.empty() ? nullptr : pointers.data(), nullptr));
}

WinError WinWlanApi::DeleteProfile(WlanHandle handle, const std::string& guid, const std::string& name) {
    auto fn = WIZ_ENTRY(WlanDeleteProfile);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    return static_cast<WinError>(fn(ToHandle(handle), &g, Wide(name).c_str(), nullptr));
}

WinError WinWlanApi::GetProfile(WlanHandle handle, const std::string& guid, const std::string& name,
                                std::string* document, std::uint32_t* flags, std::uint32_t* granted_access) {
    auto fn = WIZ_ENTRY(WlanGetProfile);
    if (!fn) return WIZ_MISSING;
    GUID g = ToGuid(guid);
    LPWSTR xml = nullptr;
    DWORD profile_flags = kGetPlaintextKey;
    DWORD access = 0;
    // What the caller does not ask for is not asked of the library (XP's takes no flags).
    DWORD r = fn(ToHandle(handle), &g, Wide(name).c_str(), nullptr, &xml, flags ? &profile_flags : nullptr,
                 granted_access ? &access : nullptr);
    if (r == ERROR_SUCCESS) {
        if (document) *document = xml ? Utf8(std::wstring_view(xml)) : std::string();
        if (flags) *flags = profile_flags;
        if (granted_access) *granted_access = access;
    }
    FreeMemory(xml);
    return static_cast<WinError>(r);
}

#undef WIZ_MISSING
#undef WIZ_ENTRY

}  // namespace wiz::win32
