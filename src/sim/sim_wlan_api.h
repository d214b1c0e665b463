#pragma once
// The simulated Native Wi-Fi library ("wlanapi.dll") over the simulated radio
// (sim_radio.h) and the service control manager (sim_services.h): the same
// adapters, networks and stored profiles the closed Wi-Fi library works on.
//
// - The library: absent (Load gives 0) or present with some exports missing
//   (their address is 0 and their calls answer kErrorProcNotFound). Before
//   Load, and after Free, every call answers kErrorDllNotLoaded.
// - The wireless service is "WLANSVC" on Vista and later, "WZCSVC" before.
//   When the services list holds it, it must be running; otherwise the
//   radio's own `service_running` says. While it is not, WlanOpenHandle and
//   every call on a handle answer 1062 (ERROR_SERVICE_NOT_ACTIVE).
// - Handles: 1, 2, ... as opened; an unknown or closed one gives
//   ERROR_INVALID_HANDLE. An interface is an adapter of the radio by its GUID
//   (case ignored); any other text gives ERROR_INVALID_PARAMETER.
// - An interface is connected while its adapter is associated, else
//   disconnected. The current connection of a disconnected interface gives
//   ERROR_INVALID_STATE. Statistics are zeros for one PHY; the radio is on.
// - WlanScan rescans at once (SimRadio::Scan). The available list and the
//   BSS list are the networks of the last scan (and the associated network):
//   per network one entry for each stored profile of its SSID (flag
//   kWlanNetworkHasProfile, and kWlanNetworkConnected on the profile the
//   adapter is associated through) and one without profile name (connected
//   when the adapter was associated from the start). The ad hoc and hidden
//   profile flags change nothing: no network is ad hoc or hidden. The BSS
//   list gives one BSS per network, infrastructure only: its channel, BSSID
//   and RSSI from the world (wlan_api.bss), otherwise channels 1, 6, 11 by
//   the network's place, a BSSID made from the SSID and an RSSI of
//   signal / 2 - 100 dBm.
// - WlanSetProfile reads the document as the closed library does
//   (ReadProfileDocument). A document that is not well-formed XML gives
//   kErrorBadProfile with the reason WLAN_REASON_CODE_INVALID_PROFILE_SCHEMA;
//   a root other than WLANProfile PROFILE_MISSING; no name
//   INVALID_PROFILE_NAME; no SSID PROFILE_SSID_INVALID. A name already stored
//   (case ignored) without overwrite gives kErrorAlreadyExists; with it the
//   profile is replaced in place. Profiles carry no flags (all-user).
// - WlanGetProfile gives the stored document as it is (the key in the
//   clear), or one made from the profile's fields for a profile the world
//   gave without document; flags 0 and the world's granted access.
// - WlanConnect only requests: the adapter leaves its network and, when the
//   profile's network is in range, associates with it if key and security
//   fit (SimRadio::Associate). An unknown profile gives kErrorNotFound.
//   Deleting the profile in use ends the association.
// - WlanSetInterface keeps the values of autoconf, background scan and BSS
//   type (opcodes 1, 2, 5); any other opcode gives ERROR_INVALID_PARAMETER.
//   WlanSetProfileList must name every stored profile once.
// Faults (faults.h): "Wlan.Load" (the library cannot be loaded), "Wlan.Free"
// (FreeLibrary refuses), and "Wlan.<export>" for each call ("Wlan.WlanScan"),
// answered instead of the call's result once the entry is bound. Details: the
// interface GUID, then " " and the profile name for the profile calls, or
// the opcode for WlanQueryInterface and WlanSetInterface; empty for
// WlanOpenHandle, WlanCloseHandle and WlanEnumInterfaces.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/wlan_api.h"
#include "sim/faults.h"
#include "sim/sim_os_info.h"
#include "sim/sim_radio.h"
#include "sim/sim_services.h"

namespace wiz::sim {

inline constexpr platform::WinError kErrorServiceNotActive = 1062;
inline constexpr platform::WinError kErrorInvalidState = 5023;

// WLAN_REASON_CODE values of a refused profile document.
inline constexpr std::uint32_t kReasonInvalidProfileSchema = 0x80001;
inline constexpr std::uint32_t kReasonProfileMissing = 0x80002;
inline constexpr std::uint32_t kReasonInvalidProfileName = 0x80003;
inline constexpr std::uint32_t kReasonProfileSsidInvalid = 0x80013;

// Access rights of a profile: read, execute, write.
inline constexpr std::uint32_t kWlanAccessAdministrator = 0x70023;
inline constexpr std::uint32_t kWlanAccessUser = 0x20021;

// What the world says of a network's BSS; what it leaves out has a default.
struct WlanBssFacts {
    std::uint32_t center_frequency = 0;  // kHz; 0: the default channel's
    std::optional<platform::WlanMacAddress> bssid;
    std::optional<std::int32_t> rssi;
};

class SimWlanApi : public platform::WlanApi {
public:
    // The module handle and the first entry's address.
    static constexpr std::uintptr_t kModuleHandle = 0x6B5A0000;
    static constexpr std::uintptr_t kEntryBase = kModuleHandle + 0x1000;

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 17> kFaultCalls = {
        "Wlan.Load",
        "Wlan.Free",
        "Wlan.WlanOpenHandle",
        "Wlan.WlanCloseHandle",
        "Wlan.WlanEnumInterfaces",
        "Wlan.WlanQueryInterface",
        "Wlan.WlanScan",
        "Wlan.WlanGetAvailableNetworkList",
        "Wlan.WlanGetNetworkBssList",
        "Wlan.WlanSetProfile",
        "Wlan.WlanConnect",
        "Wlan.WlanDisconnect",
        "Wlan.WlanSetInterface",
        "Wlan.WlanGetProfileList",
        "Wlan.WlanSetProfileList",
        "Wlan.WlanDeleteProfile",
        "Wlan.WlanGetProfile",
    };

    SimWlanApi(Faults& faults, SimRadio& radio, SimServices& services, const SimOsInfo& os)
        : faults_(faults), radio_(radio), services_(services), os_(os) {}

    std::uintptr_t Load() override;
    std::uintptr_t EntryPoint(platform::WlanExport entry) const override;
    bool Free() override;

    platform::WinError OpenHandle(std::uint32_t client_version, std::uint32_t* negotiated_version,
                                  platform::WlanHandle* handle) override;
    platform::WinError CloseHandle(platform::WlanHandle handle) override;
    platform::WinError EnumInterfaces(platform::WlanHandle handle,
                                      std::vector<platform::WlanInterfaceInfo>* interfaces) override;
    platform::WinError QueryCurrentConnection(platform::WlanHandle handle, const std::string& guid,
                                              platform::WlanConnectionAttributes* connection) override;
    platform::WinError QueryStatistics(platform::WlanHandle handle, const std::string& guid,
                                       platform::WlanStatistics* statistics) override;
    platform::WinError QueryRadioState(platform::WlanHandle handle, const std::string& guid,
                                       platform::WlanRadioState* radio) override;
    platform::WinError Scan(platform::WlanHandle handle, const std::string& guid) override;
    platform::WinError GetAvailableNetworkList(platform::WlanHandle handle, const std::string& guid,
                                               std::uint32_t flags,
                                               std::vector<platform::WlanAvailableNetwork>* networks) override;
    platform::WinError GetNetworkBssList(platform::WlanHandle handle, const std::string& guid, std::uint32_t bss_type,
                                         std::vector<platform::WlanBssEntry>* entries) override;
    platform::WinError SetProfile(platform::WlanHandle handle, const std::string& guid, std::uint32_t flags,
                                  const std::string& document, bool overwrite, std::uint32_t* reason_code) override;
    platform::WinError Connect(platform::WlanHandle handle, const std::string& guid, const std::string& profile_name,
                               std::uint32_t bss_type) override;
    platform::WinError Disconnect(platform::WlanHandle handle, const std::string& guid) override;
    platform::WinError SetInterface(platform::WlanHandle handle, const std::string& guid, std::uint32_t opcode,
                                    std::uint32_t value) override;
    platform::WinError GetProfileList(platform::WlanHandle handle, const std::string& guid,
                                      std::vector<platform::WlanProfileInfo>* profiles) override;
    platform::WinError SetProfileList(platform::WlanHandle handle, const std::string& guid,
                                      const std::vector<std::string>& names) override;
    platform::WinError DeleteProfile(platform::WlanHandle handle, const std::string& guid,
                                     const std::string& name) override;
    platform::WinError GetProfile(platform::WlanHandle handle, const std::string& guid, const std::string& name,
                                  std::string* document, std::uint32_t* flags, std::uint32_t* granted_access) override;

    // The wireless service's key name on the PC's Windows version.
    std::string ServiceName() const;
    bool ServiceRunning();

    // World facts.
    bool present = true;
    std::set<platform::WlanExport> missing;
    std::map<std::string, WlanBssFacts> bss;  // by SSID
    std::uint32_t granted_access = kWlanAccessAdministrator;
    // State.
    bool loaded = false;
    std::set<platform::WlanHandle> handles;
    platform::WlanHandle next_handle = 1;
    std::map<std::string, std::uint32_t> interface_settings;  // "<guid> <opcode>"

private:
    // Whether the export can be called now, then its fault: the error, or 0.
    platform::WinError Enter(platform::WlanExport entry, const std::string& detail);
    // Enter, then the handle, the service and the interface (null when `guid` is not asked for).
    platform::WinError EnterOn(platform::WlanExport entry, platform::WlanHandle handle, const std::string& guid,
                               const std::string& detail, RadioAdapter** adapter);
    RadioAdapter* AdapterOf(const std::string& guid);
    // The networks the lists give: the last scan's, and the associated one.
    std::vector<const RadioNetwork*> Heard(const RadioAdapter& adapter) const;
    platform::WlanBssEntry BssOf(const RadioNetwork& network) const;

    Faults& faults_;
    SimRadio& radio_;
    SimServices& services_;
    const SimOsInfo& os_;
};

// The centre frequency in kHz of a channel of the 2.4 GHz (1 to 14) or the 5 GHz band.
std::uint32_t ChannelFrequency(std::uint32_t channel);
// The SSID record of a text (its UTF-8 bytes, 32 at most).
platform::WlanSsid SsidOf(const std::string& ssid);
// A profile document made from a stored profile's fields.
std::string ProfileDocumentOf(const RadioProfile& profile);

}  // namespace wiz::sim
