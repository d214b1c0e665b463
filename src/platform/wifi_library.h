#pragma once
// The closed Wi-Fi library ("WiFiMan"), one method per exported call, with
// the same arguments and results. Every status follows one rule: a value
// greater than 0x70000000 (signed) is an error code, anything else is
// success; the enumeration calls return the count on success. Text buffers
// are given by size (terminator included): a text that does not fit is cut
// to size - 1 characters, as the library would write it. Texts are UTF-8
// here; the binding converts them to the library's 8-bit code page.
#include <cstdint>
#include <string>

namespace wiz::platform {

inline bool WiFiFailed(std::int32_t status) { return status > 0x70000000; }

// Our own error status when the library file or one of its calls is absent.
inline constexpr std::int32_t kWiFiLibraryMissing = 0x7E000001;

// Buffer sizes the callers pass.
inline constexpr std::int32_t kWiFiTextSize = 257;
inline constexpr std::int32_t kWiFiShortTextSize = 256;

// Library options.
inline constexpr std::int32_t kWiFiOptionDirectMode = 0;  // 1 on, 0 off
inline constexpr std::int32_t kWiFiOptionScanTime = 3;    // set before an active scan in direct mode

class WiFiLibrary {
public:
    virtual ~WiFiLibrary() = default;

    virtual std::int32_t SetLibraryOption(std::int32_t option, std::int32_t value) = 0;
    virtual std::int32_t GetLibraryOption(std::int32_t option) = 0;
    // 1 = the library drives the adapter itself (direct, NDIS mode).
    virtual std::int32_t IsDirectWIFI() = 0;
    virtual std::int32_t IsNativeWIFI() = 0;
    virtual std::int32_t GetWIFIManagerVersion() = 0;
    virtual std::int32_t InstallDriver(std::int32_t flags) = 0;
    // 1 = the Windows wireless service runs, 0 = stopped.
    virtual std::int32_t GetWIFIServiceStatus() = 0;
    virtual std::int32_t SetWIFIServiceStatus(std::int32_t start) = 0;
    virtual std::int32_t SetStorageOptions(const std::string& path, std::int32_t flags) = 0;

    virtual std::int32_t EnumerateAdapters() = 0;
    virtual std::int32_t GetAdapterName(std::int32_t adapter, std::string* name, std::int32_t size) = 0;
    virtual std::int32_t GetAdapterGUID(std::int32_t adapter, std::string* guid, std::int32_t size) = 0;
    // The configured IPv4 settings; `dhcp` 1 = DHCP on.
    virtual std::int32_t GetAdapterIPInfo(std::int32_t adapter, std::string* address, std::string* mask,
                                          std::string* gateway, std::int32_t* dhcp, std::int32_t size) = 0;
    virtual std::int32_t SetAdapterIPInfo(std::int32_t adapter, const std::string& address, const std::string& mask,
                                          const std::string& gateway, std::int32_t dhcp) = 0;
    // The address in use, dotted decimal.
    virtual std::int32_t GetAdapterCurrentIPInfo(std::int32_t adapter, std::string* address, std::string* mask,
                                                 std::string* gateway, std::int32_t size) = 0;

    // `scan` 1 = scan now, 0 = the cached result.
    virtual std::int32_t EnumerateAvailableNetworks(std::int32_t adapter, std::int32_t scan) = 0;
    virtual std::int32_t GetAvailableNetworkName(std::int32_t adapter, std::int32_t network, std::string* name,
                                                 std::int32_t size) = 0;
    // The SSID the adapter is associated with (empty = none).
    virtual std::int32_t GetCurrentNetworkName(std::int32_t adapter, std::string* name, std::int32_t size) = 0;

    virtual std::int32_t EnumerateProfiles(std::int32_t adapter) = 0;
    virtual std::int32_t GetProfileName(std::int32_t adapter, std::int32_t profile, std::string* name,
                                        std::int32_t size) = 0;
    virtual std::int32_t DeleteProfile(std::int32_t adapter, std::int32_t profile) = 0;
    // A handle of a temporary profile, or an error.
    virtual std::int32_t LoadTmpProfileFromString(const std::string& document) = 0;
    virtual std::int32_t SetTmpProfileOption(std::int32_t handle, const std::string& option,
                                             const std::string& value) = 0;
    // Stores the temporary profile for the adapter.
    virtual std::int32_t SetTmpProfileToAdapter(std::int32_t handle, std::int32_t adapter) = 0;
    virtual std::int32_t FreeTmpProfile(std::int32_t handle) = 0;

    virtual std::int32_t ConnectToNetwork(std::int32_t adapter, const std::string& profile_name) = 0;
    virtual std::int32_t DisconnectFromNetwork(std::int32_t adapter) = 0;
    virtual std::int32_t FreeAllResources() = 0;
};

}  // namespace wiz::platform
