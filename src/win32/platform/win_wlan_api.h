#pragma once
// The Native Wi-Fi library "wlanapi.dll", bound at run time by the names of
// its exports (platform/wlan_api.h). By default the library is loaded by
// name with the system's library search, as Windows keeps it in the system
// folder; a test gives a library of its own by its full path.
//
// Texts are UTF-8 here and UTF-16 on the library's side. An interface GUID
// that is not "{8-4-4-4-12}" hexadecimal text reaches the library as the
// all-zero GUID (which names no interface). The library's lists and
// structures are copied into the records and its buffers freed at once with
// its own WlanFreeMemory; out values are given only when the call succeeds.
// WlanGetProfile asks for the key in the clear when the caller asks for the
// flags (a system that cannot give it so gives it protected); without them it
// passes no flags, as Windows XP's library wants.
#include <array>
#include <cstdint>
#include <string>

#include "platform/wlan_api.h"

namespace wiz::win32 {

class WinWlanApi : public platform::WlanApi {
public:
    // `library` (UTF-8): a full path to load instead of "wlanapi.dll" by name.
    explicit WinWlanApi(std::string library = {});
    ~WinWlanApi() override;
    WinWlanApi(const WinWlanApi&) = delete;
    WinWlanApi& operator=(const WinWlanApi&) = delete;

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

private:
    // The entry's address (null when missing or nothing is loaded).
    void* Entry(platform::WlanExport entry) const { return entries_[static_cast<std::size_t>(entry)]; }
    // Gives a buffer of the library back to it.
    void FreeMemory(void* memory) const;

    std::string library_;
    void* module_ = nullptr;  // HMODULE
    std::array<void*, platform::kWlanExportCount> entries_{};
};

}  // namespace wiz::win32
