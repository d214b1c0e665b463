#include "netconfig_impl/functions_iphlp.h"

namespace wiz::netconfig {

using platform::IpHelperEntry;

namespace {

constexpr IpHelperEntry kEntries[] = {
    IpHelperEntry::GetAdaptersInfo, IpHelperEntry::GetInterfaceInfo, IpHelperEntry::GetNumberOfInterfaces,
    IpHelperEntry::GetIfEntry,      IpHelperEntry::IpReleaseAddress, IpHelperEntry::IpRenewAddress,
    IpHelperEntry::GetPerAdapterInfo,
};

constexpr const char* kEntryNames[] = {
    "GetAdaptersInfo", "GetInterfaceInfo", "GetNumberOfInterfaces", "GetIfEntry",
    "IpReleaseAddress", "IpRenewAddress",  "GetPerAdapterInfo",
};

constexpr std::size_t Slot(IpHelperEntry entry) { return static_cast<std::size_t>(entry); }

}  // namespace

void TFunctionsIPHLP::Load() {
    if (!loaded_) {
        loaded_ = library_ != nullptr && library_->Load();
        if (!loaded_) {
            trace_.Error("Cannot load iphlpapi.dll");
            iphelper_supported_ = false;
            info_dns_supported_ = false;
            return;
        }
    }
    for (std::size_t i = 0; i < std::size(kEntries); ++i) entries_[i] = library_->EntryPoint(kEntries[i]);
    const std::uintptr_t adapters = entries_[Slot(IpHelperEntry::GetAdaptersInfo)];
    const std::uintptr_t interfaces = entries_[Slot(IpHelperEntry::GetInterfaceInfo)];
    iphelper_supported_ = adapters != 0 && interfaces != 0 && adapters != interfaces;
    if (adapters != 0 && adapters == interfaces) trace_.Error("WRONG @GetAdaptersInfo !!! API NOT SUPPORTED BY THIS OS");
    info_dns_supported_ = entries_[Slot(IpHelperEntry::GetPerAdapterInfo)] != 0;
}

void TFunctionsIPHLP::Release() {
    if (loaded_ && library_) library_->Release();
    loaded_ = false;
    iphelper_supported_ = false;
    info_dns_supported_ = false;
    for (std::uintptr_t& entry : entries_) entry = 0;
}

void TFunctionsIPHLP::TraceState() {
    trace_.Send("iphlpapi.dll loaded", loaded_);
    for (std::size_t i = 0; i < std::size(kEntries); ++i) trace_.Send(std::string("@") + kEntryNames[i], entries_[i] != 0);
    trace_.Send("IPHelper_Supported", iphelper_supported_);
    trace_.Send("Info_DNS_Supported", info_dns_supported_);
}

}  // namespace wiz::netconfig
