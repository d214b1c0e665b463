#pragma once
// The Native Wi-Fi library in memory, for tests of the WLAN layer: adapters
// with their connection, statistics and radio, their stored profiles and the
// networks and BSSs they see. Every call is written down by name in `calls`
// and can be made to fail with a Windows error through `failures` (keyed by
// the method's name: "OpenHandle", "QueryStatistics", "SetProfile"...).
// Handles are counted: `OpenHandles()` tells those not closed.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/wlan_api.h"

namespace wiz::test {

struct FakeWlanProfile {
    std::string name;
    std::uint32_t flags = 0;
    std::string document;
    std::uint32_t granted_access = 0x70023;  // read, execute and write
};

struct FakeWlanAdapter {
    platform::WlanInterfaceInfo info;
    // Absent (ERROR_INVALID_STATE) while the adapter is not connected.
    bool has_connection = false;
    platform::WlanConnectionAttributes connection;
    platform::WlanStatistics statistics;
    platform::WlanRadioState radio;
    std::vector<FakeWlanProfile> profiles;
    std::vector<platform::WlanAvailableNetwork> networks;
    std::vector<platform::WlanBssEntry> bss;
};

// ERROR_INVALID_STATE: no current connection to read.
inline constexpr platform::WinError kFakeWlanInvalidState = 5023;

class FakeWlanApi : public platform::WlanApi {
public:
    std::vector<FakeWlanAdapter> adapters;
    bool loadable = true;
    bool loaded = false;
    std::map<std::string, platform::WinError> failures;
    // A call of this name raises std::runtime_error("<name> raised").
    std::string raises;
    std::vector<std::string> calls;
    // The client version of the last OpenHandle.
    std::uint32_t client_version = 0;
    // The reason code SetProfile gives with a refused document.
    std::uint32_t refusal_reason = 0;

    // An adapter of that GUID and description, disconnected.
    FakeWlanAdapter& AddAdapter(const std::string& guid, const std::string& description);
    FakeWlanAdapter* Find(const std::string& guid);
    std::size_t OpenHandles() const { return handles_.size(); }
    std::size_t Count(const std::string& call) const;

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

    // An SSID record of that text.
    static platform::WlanSsid Ssid(const std::string& text);

private:
    // Writes the call down; its failure switch, else whether the library is
    // loaded and the handle open.
    platform::WinError Enter(const std::string& call, platform::WlanHandle handle);
    // Enter, then the adapter of that GUID (ERROR_NOT_FOUND when none).
    platform::WinError EnterAdapter(const std::string& call, platform::WlanHandle handle, const std::string& guid,
                                    FakeWlanAdapter** adapter);

    std::set<platform::WlanHandle> handles_;
    platform::WlanHandle next_handle_ = 1;
};

}  // namespace wiz::test
