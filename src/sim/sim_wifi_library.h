#pragma once
// The simulated Wi-Fi library: every call of platform::WiFiLibrary over the
// simulated radio (sim_radio.h), with the library's call contract.
//
// Statuses. Success is a count (the enumerations), a handle
// (LoadTmpProfileFromString) or 0; an error is 0x7A000000 + a small number:
//   kWiFiBadAdapter        no adapter at that index
//   kWiFiBadNetwork        no network at that index of the last scan
//   kWiFiNoProfile         no stored profile at that index or of that name
//   kWiFiBadDocument       a profile document that is not well-formed XML, or
//                          lacks WLANProfile/name or SSIDConfig/SSID/name
//   kWiFiUnknownHandle     no temporary profile with that handle
//   kWiFiNotInRange        the profile's network is not heard by the adapter
//   kWiFiServiceStopped    a scan or connection needs the Windows wireless
//                          service (stopped), unless in direct mode
//   kWiFiDriverFailed      InstallDriver failed (world "install_driver": false)
//   kWiFiBadArgument       a buffer size below 1, a null out pointer, an empty
//                          storage path, an address that is not dotted IPv4, a
//                          flag other than 0 or 1, an unknown profile option
// An injected fault (faults.h, calls "WiFi.<CallName>") gives
// 0x7A000000 + (its error & 0xFFFF), for every call, including those whose
// result is a plain answer (IsDirectWIFI, IsNativeWIFI, GetLibraryOption,
// GetWIFIManagerVersion, GetWIFIServiceStatus). On an error the out values
// are left as they were.
//
// Choices where a real library leaves room:
// - ConnectToNetwork only starts the attempt: with a wrong key or a profile
//   whose security does not fit the network it still returns 0 and the
//   adapter stays unassociated (GetCurrentNetworkName gives ""). It fails
//   when the profile is not stored on the adapter or its network is not in
//   range (then nothing is associated).
// - Disconnecting an adapter that is not associated succeeds (nothing to do).
// - FreeAllResources drops the temporary profiles and the scan results and,
//   in direct mode, the associations (the library drove the adapters);
//   through the Windows service the associations stay. The library opens
//   itself again on the next call, as a program that frees it and starts a
//   new manager later expects; stored profiles stay.
// - Text buffers are cut to size - 1 characters (code points: one byte each
//   in the library's 8-bit code page).
//
// Fault details (what a rule's "match" is compared with): the adapter's name
// for the adapter calls; "<adapter> <SSID>" for GetAvailableNetworkName;
// "<adapter> <profile name>" for GetProfileName, DeleteProfile,
// SetTmpProfileToAdapter and ConnectToNetwork; the profile's name for
// LoadTmpProfileFromString (empty when the document cannot be read) and
// FreeTmpProfile; "<profile name> <option>" for SetTmpProfileOption; the
// option number for Set/GetLibraryOption; "start" or "stop" for
// SetWIFIServiceStatus; the path for SetStorageOptions; empty otherwise.
#include <cstdint>
#include <string>

#include "platform/wifi_library.h"
#include "sim/faults.h"
#include "sim/sim_radio.h"

namespace wiz::sim {

inline constexpr std::int32_t kWiFiErrorBase = 0x7A000000;
inline constexpr std::int32_t kWiFiBadAdapter = kWiFiErrorBase + 1;
inline constexpr std::int32_t kWiFiBadNetwork = kWiFiErrorBase + 2;
inline constexpr std::int32_t kWiFiNoProfile = kWiFiErrorBase + 3;
inline constexpr std::int32_t kWiFiBadDocument = kWiFiErrorBase + 4;
inline constexpr std::int32_t kWiFiUnknownHandle = kWiFiErrorBase + 5;
inline constexpr std::int32_t kWiFiNotInRange = kWiFiErrorBase + 6;
inline constexpr std::int32_t kWiFiServiceStopped = kWiFiErrorBase + 7;
inline constexpr std::int32_t kWiFiDriverFailed = kWiFiErrorBase + 8;
inline constexpr std::int32_t kWiFiBadArgument = kWiFiErrorBase + 9;

// The status an injected fault with this error gives.
inline std::int32_t WiFiFaultStatus(std::int32_t error) { return kWiFiErrorBase + (error & 0xFFFF); }

class SimWiFiLibrary : public platform::WiFiLibrary {
public:
    SimWiFiLibrary(SimRadio& radio, Faults& faults) : radio_(radio), faults_(faults) {}

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 28> kFaultCalls = {
        "WiFi.SetLibraryOption",
        "WiFi.GetLibraryOption",
        "WiFi.IsDirectWIFI",
        "WiFi.IsNativeWIFI",
        "WiFi.GetWIFIManagerVersion",
        "WiFi.InstallDriver",
        "WiFi.GetWIFIServiceStatus",
        "WiFi.SetWIFIServiceStatus",
        "WiFi.SetStorageOptions",
        "WiFi.EnumerateAdapters",
        "WiFi.GetAdapterName",
        "WiFi.GetAdapterGUID",
        "WiFi.GetAdapterIPInfo",
        "WiFi.SetAdapterIPInfo",
        "WiFi.GetAdapterCurrentIPInfo",
        "WiFi.EnumerateAvailableNetworks",
        "WiFi.GetAvailableNetworkName",
        "WiFi.GetCurrentNetworkName",
        "WiFi.EnumerateProfiles",
        "WiFi.GetProfileName",
        "WiFi.DeleteProfile",
        "WiFi.LoadTmpProfileFromString",
        "WiFi.SetTmpProfileOption",
        "WiFi.SetTmpProfileToAdapter",
        "WiFi.FreeTmpProfile",
        "WiFi.ConnectToNetwork",
        "WiFi.DisconnectFromNetwork",
        "WiFi.FreeAllResources",
    };

    std::int32_t SetLibraryOption(std::int32_t option, std::int32_t value) override;
    std::int32_t GetLibraryOption(std::int32_t option) override;
    std::int32_t IsDirectWIFI() override;
    std::int32_t IsNativeWIFI() override;
    std::int32_t GetWIFIManagerVersion() override;
    std::int32_t InstallDriver(std::int32_t flags) override;
    std::int32_t GetWIFIServiceStatus() override;
    std::int32_t SetWIFIServiceStatus(std::int32_t start) override;
    std::int32_t SetStorageOptions(const std::string& path, std::int32_t flags) override;

    std::int32_t EnumerateAdapters() override;
    std::int32_t GetAdapterName(std::int32_t adapter, std::string* name, std::int32_t size) override;
    std::int32_t GetAdapterGUID(std::int32_t adapter, std::string* guid, std::int32_t size) override;
    std::int32_t GetAdapterIPInfo(std::int32_t adapter, std::string* address, std::string* mask, std::string* gateway,
                                  std::int32_t* dhcp, std::int32_t size) override;
    std::int32_t SetAdapterIPInfo(std::int32_t adapter, const std::string& address, const std::string& mask,
                                  const std::string& gateway, std::int32_t dhcp) override;
    std::int32_t GetAdapterCurrentIPInfo(std::int32_t adapter, std::string* address, std::string* mask,
                                         std::string* gateway, std::int32_t size) override;

    std::int32_t EnumerateAvailableNetworks(std::int32_t adapter, std::int32_t scan) override;
    std::int32_t GetAvailableNetworkName(std::int32_t adapter, std::int32_t network, std::string* name,
                                         std::int32_t size) override;
    std::int32_t GetCurrentNetworkName(std::int32_t adapter, std::string* name, std::int32_t size) override;

    std::int32_t EnumerateProfiles(std::int32_t adapter) override;
    std::int32_t GetProfileName(std::int32_t adapter, std::int32_t profile, std::string* name,
                                std::int32_t size) override;
    std::int32_t DeleteProfile(std::int32_t adapter, std::int32_t profile) override;
    std::int32_t LoadTmpProfileFromString(const std::string& document) override;
    std::int32_t SetTmpProfileOption(std::int32_t handle, const std::string& option, const std::string& value) override;
    std::int32_t SetTmpProfileToAdapter(std::int32_t handle, std::int32_t adapter) override;
    std::int32_t FreeTmpProfile(std::int32_t handle) override;

    std::int32_t ConnectToNetwork(std::int32_t adapter, const std::string& profile_name) override;
    std::int32_t DisconnectFromNetwork(std::int32_t adapter) override;
    std::int32_t FreeAllResources() override;

private:
    // The fault status for the call, or 0.
    std::int32_t Fault(const char* call, const std::string& detail);
    // The adapter's name for fault details ("" when there is none).
    std::string AdapterName(std::int32_t adapter) const;
    // A call that needs the library open (it opens itself again after FreeAllResources).
    void Open() { radio_.released = false; }

    SimRadio& radio_;
    Faults& faults_;
};

}  // namespace wiz::sim
