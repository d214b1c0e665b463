#pragma once
// The Wi-Fi library of a PC that has none: every call fails with
// kWiFiLibraryMissing and fills no buffer.
#include "platform/wifi_library.h"

namespace wiz::wifi {

// ThePc().wifi, or the missing library when the PC provides none.
platform::WiFiLibrary& WiFiLib();

class MissingWiFiLibrary : public platform::WiFiLibrary {
public:
    using Status = std::int32_t;
    static constexpr Status kMissing = platform::kWiFiLibraryMissing;

    Status SetLibraryOption(Status, Status) override { return kMissing; }
    Status GetLibraryOption(Status) override { return kMissing; }
    Status IsDirectWIFI() override { return kMissing; }
    Status IsNativeWIFI() override { return kMissing; }
    Status GetWIFIManagerVersion() override { return kMissing; }
    Status InstallDriver(Status) override { return kMissing; }
    Status GetWIFIServiceStatus() override { return kMissing; }
    Status SetWIFIServiceStatus(Status) override { return kMissing; }
    Status SetStorageOptions(const std::string&, Status) override { return kMissing; }
    Status EnumerateAdapters() override { return kMissing; }
    Status GetAdapterName(Status, std::string*, Status) override { return kMissing; }
    Status GetAdapterGUID(Status, std::string*, Status) override { return kMissing; }
    Status GetAdapterIPInfo(Status, std::string*, std::string*, std::string*, Status*, Status) override {
        return kMissing;
    }
    Status SetAdapterIPInfo(Status, const std::string&, const std::string&, const std::string&, Status) override {
        return kMissing;
    }
    Status GetAdapterCurrentIPInfo(Status, std::string*, std::string*, std::string*, Status) override {
        return kMissing;
    }
    Status EnumerateAvailableNetworks(Status, Status) override { return kMissing; }
    Status GetAvailableNetworkName(Status, Status, std::string*, Status) override { return kMissing; }
    Status GetCurrentNetworkName(Status, std::string*, Status) override { return kMissing; }
    Status EnumerateProfiles(Status) override { return kMissing; }
    Status GetProfileName(Status, Status, std::string*, Status) override { return kMissing; }
    Status DeleteProfile(Status, Status) override { return kMissing; }
    Status LoadTmpProfileFromString(const std::string&) override { return kMissing; }
    Status SetTmpProfileOption(Status, const std::string&, const std::string&) override { return kMissing; }
    Status SetTmpProfileToAdapter(Status, Status) override { return kMissing; }
    Status FreeTmpProfile(Status) override { return kMissing; }
    Status ConnectToNetwork(Status, const std::string&) override { return kMissing; }
    Status DisconnectFromNetwork(Status) override { return kMissing; }
    Status FreeAllResources() override { return kMissing; }
};

}  // namespace wiz::wifi
