#pragma once
// The Native Wi-Fi library ("wlanapi.dll"), bound at run time so that the
// program starts on systems without it (Windows 2000, XP before SP2).
//
// Load binds every export the WLAN layer calls by its exact name; a missing
// export leaves its entry empty without failing the load, and a call whose
// entry is empty answers kErrorProcNotFound without being made. Every call
// before Load (or after Free) answers kErrorDllNotLoaded.
//
// The calls keep the library's arguments and results (a Windows result code);
// the Windows side copies the structures the library returns into the
// records of wlan_types.h and frees the library's buffers with
// WlanFreeMemory itself. None of these calls waits for the radio: a scan or a
// connection is only requested, as the library does.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_error.h"
#include "platform/wlan_types.h"

namespace wiz::platform {

inline constexpr WinError kErrorProcNotFound = 127;
inline constexpr WinError kErrorDllNotLoaded = 1157;  // ERROR_DLL_NOT_FOUND
inline constexpr WinError kErrorNotFound = 1168;
inline constexpr WinError kErrorBadProfile = 1206;

// The library's exports, in the order the layer binds them.
enum class WlanExport {
    WlanOpenHandle,
    WlanCloseHandle,
    WlanEnumInterfaces,
    WlanQueryInterface,
    WlanFreeMemory,
    WlanScan,
    WlanGetAvailableNetworkList,
    WlanGetNetworkBssList,
    WlanSetProfile,
    WlanConnect,
    WlanDisconnect,
    WlanSetInterface,
    WlanGetProfileList,
    WlanSetProfileList,
    WlanDeleteProfile,
    WlanGetProfile,
};
inline constexpr int kWlanExportCount = 16;
// The export's name in the library ("WlanOpenHandle").
const char* WlanExportName(WlanExport entry);

// A client handle of the library (0: none).
using WlanHandle = std::uint64_t;

// WlanGetAvailableNetworkList flags.
inline constexpr std::uint32_t kWlanIncludeAllAdhocProfiles = 1;
inline constexpr std::uint32_t kWlanIncludeAllManualHiddenProfiles = 2;

// DOT11_BSS_TYPE values.
inline constexpr std::uint32_t kDot11BssInfrastructure = 1;
inline constexpr std::uint32_t kDot11BssIndependent = 2;
inline constexpr std::uint32_t kDot11BssAny = 3;

// WLAN_INTF_OPCODE values the layer sets (each takes a 32-bit value).
inline constexpr std::uint32_t kWlanIntfAutoconfEnabled = 1;
inline constexpr std::uint32_t kWlanIntfBackgroundScanEnabled = 2;
inline constexpr std::uint32_t kWlanIntfBssType = 5;

// WLAN_CONNECTION_MODE values.
inline constexpr std::uint32_t kWlanConnectionModeProfile = 0;

class WlanApi {
public:
    virtual ~WlanApi() = default;

    // Loads "wlanapi.dll" by name with the system's library search and binds
    // its exports. Gives the module handle's value (0: the library could not
    // be loaded). Loading again while loaded changes nothing.
    virtual std::uintptr_t Load() = 0;
    // The address bound for the export (0: missing, or nothing loaded).
    virtual std::uintptr_t EntryPoint(WlanExport entry) const = 0;
    // Frees the library: false when the system refuses; the entries are then
    // kept.
    virtual bool Free() = 0;

    virtual WinError OpenHandle(std::uint32_t client_version, std::uint32_t* negotiated_version,
                                WlanHandle* handle) = 0;
    virtual WinError CloseHandle(WlanHandle handle) = 0;
    virtual WinError EnumInterfaces(WlanHandle handle, std::vector<WlanInterfaceInfo>* interfaces) = 0;
    // WlanQueryInterface with the opcodes current connection (7), statistics
    // (0x10000101) and radio state (4).
    virtual WinError QueryCurrentConnection(WlanHandle handle, const std::string& guid,
                                            WlanConnectionAttributes* connection) = 0;
    virtual WinError QueryStatistics(WlanHandle handle, const std::string& guid, WlanStatistics* statistics) = 0;
    virtual WinError QueryRadioState(WlanHandle handle, const std::string& guid, WlanRadioState* radio) = 0;
    // Requests a scan; the list is fresh some seconds later.
    virtual WinError Scan(WlanHandle handle, const std::string& guid) = 0;
    virtual WinError GetAvailableNetworkList(WlanHandle handle, const std::string& guid, std::uint32_t flags,
                                             std::vector<WlanAvailableNetwork>* networks) = 0;
    // Every BSS of `bss_type`, whatever its SSID and security.
    virtual WinError GetNetworkBssList(WlanHandle handle, const std::string& guid, std::uint32_t bss_type,
                                       std::vector<WlanBssEntry>* entries) = 0;
    // Stores a profile document (`flags`: kWlanProfileGroupPolicy,
    // kWlanProfileUser). `reason_code` tells why a document is refused.
    virtual WinError SetProfile(WlanHandle handle, const std::string& guid, std::uint32_t flags,
                                const std::string& document, bool overwrite, std::uint32_t* reason_code) = 0;
    // Connects through a stored profile (connection mode profile).
    virtual WinError Connect(WlanHandle handle, const std::string& guid, const std::string& profile_name,
                             std::uint32_t bss_type) = 0;
    virtual WinError Disconnect(WlanHandle handle, const std::string& guid) = 0;
    // WlanSetInterface with an opcode whose value is 32 bits.
    virtual WinError SetInterface(WlanHandle handle, const std::string& guid, std::uint32_t opcode,
                                  std::uint32_t value) = 0;
    virtual WinError GetProfileList(WlanHandle handle, const std::string& guid,
                                    std::vector<WlanProfileInfo>* profiles) = 0;
    // Puts the stored profiles in this order (all of them, by name).
    virtual WinError SetProfileList(WlanHandle handle, const std::string& guid,
                                    const std::vector<std::string>& names) = 0;
    virtual WinError DeleteProfile(WlanHandle handle, const std::string& guid, const std::string& name) = 0;
    // The stored document (holds the key in the clear when the caller may read
    // it), its flags and the access granted. `flags` and `granted_access` may
    // be null: they are then not asked of the library (Windows XP's library
    // takes no flags).
    virtual WinError GetProfile(WlanHandle handle, const std::string& guid, const std::string& name,
                                std::string* document, std::uint32_t* flags, std::uint32_t* granted_access) = 0;
};

}  // namespace wiz::platform
