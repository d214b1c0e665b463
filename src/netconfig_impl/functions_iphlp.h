#pragma once
// The adapter manager's binding of the IP helper library ("iphlpapi.dll"):
// loaded at run time, its entry points resolved by name, and two verdicts:
// the library is usable for the listing, the per-adapter DNS query exists.
#include <cstdint>

#include "base/trace.h"
#include "platform/ip_helper.h"

namespace wiz::netconfig {

class TFunctionsIPHLP {
public:
    // `library` may be null (a PC without the facility): nothing is usable.
    TFunctionsIPHLP(platform::IpHelper* library, TraceChannel& trace) : library_(library), trace_(trace) {}
    ~TFunctionsIPHLP() { Release(); }
    TFunctionsIPHLP(const TFunctionsIPHLP&) = delete;
    TFunctionsIPHLP& operator=(const TFunctionsIPHLP&) = delete;

    // Loads the library unless it is loaded and resolves the entry points.
    // The listing is usable when GetAdaptersInfo and GetInterfaceInfo both
    // resolve to different entry points (some old systems export one stub
    // under both names); the per-adapter DNS when GetPerAdapterInfo resolves.
    void Load();
    // Frees the library: both verdicts become false.
    void Release();
    // Writes the binding's state to the trace.
    void TraceState();

    bool IPHelper_Supported() const { return iphelper_supported_; }
    bool Info_DNS_Supported() const { return info_dns_supported_; }
    // The library's calls (null without the facility).
    platform::IpHelper* Library() const { return library_; }

private:
    platform::IpHelper* library_;
    TraceChannel& trace_;
    bool loaded_ = false;
    bool iphelper_supported_ = false;
    bool info_dns_supported_ = false;
    // The resolved entry points (0: missing); IpReleaseAddress and
    // IpRenewAddress are resolved with the others and called by nobody.
    std::uintptr_t entries_[7] = {};
};

}  // namespace wiz::netconfig
