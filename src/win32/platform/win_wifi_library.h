#pragma once
// The closed Wi-Fi library "WiFiMan.dll", bound at run time by the names of
// its exports. The file is taken from one folder only, by its full path (the
// program's own folder unless another is given), never through the DLL search
// path, so a library of the same name elsewhere is never picked up. It is
// loaded on the first call and kept until this object ends. A missing file
// or export makes the call return kWiFiLibraryMissing, with one trace line
// (category "WiFiMan") per missing name.
//
// Texts are UTF-8 on this side and code page 1252 on the library's side. Out
// values are given only when the call succeeds.
#include <string>
#include <vector>

#include "base/trace.h"
#include "platform/wifi_library.h"

namespace wiz::win32 {

class WinWiFiLibrary : public platform::WiFiLibrary {
public:
    // `folder` (UTF-8, with or without a trailing backslash): where
    // WiFiMan.dll is looked for; empty = the folder of the running program.
    explicit WinWiFiLibrary(std::string folder = {});
    ~WinWiFiLibrary() override;
    WinWiFiLibrary(const WinWiFiLibrary&) = delete;
    WinWiFiLibrary& operator=(const WinWiFiLibrary&) = delete;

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
    // The address of export number `slot`, or null when the library or the
    // export is absent. Loads the library on the first call.
    void* Export(int slot);
    bool Load();

    std::string folder_;
    void* module_ = nullptr;  // HMODULE
    bool load_tried_ = false;
    std::vector<void*> exports_;
    std::vector<bool> looked_up_;
    TraceChannel trace_{"WiFiMan"};
};

}  // namespace wiz::win32
