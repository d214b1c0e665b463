#pragma once
// The IP helper library ("iphlpapi.dll") as the adapter listing asks it: the
// library is bound at run time (95 and NT4 may lack it, or parts of it), and
// every call completes through the loop (they can take seconds). The real
// side deals with the calls' buffers and their sizes; the program sees typed
// records and the calls' error codes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pending_call.h"
#include "platform/win_error.h"

namespace wiz::platform {

inline constexpr WinError kErrorBufferOverflow = 111;
inline constexpr WinError kErrorNoData = 232;

enum class IpHelperEntry {
    GetAdaptersInfo,
    GetInterfaceInfo,
    GetNumberOfInterfaces,
    GetIfEntry,
    IpReleaseAddress,
    IpRenewAddress,
    GetPerAdapterInfo,
};

// An address of an adapter's chain with its mask, as dotted texts.
struct IpAddressText {
    std::string address;
    std::string mask;
    bool operator==(const IpAddressText&) const = default;
};

// One record of the adapters' chain (IP_ADAPTER_INFO).
struct IpAdapterRecord {
    std::string adapter_name;  // "{4D36E972-...}" on NT; whatever the system gives
    std::string description;
    std::vector<std::uint8_t> hardware_address;  // as many bytes as the record says
    std::uint32_t index = 0;                     // the interface index
    std::uint32_t type = 6;                      // MIB_IF_TYPE_ number (6 Ethernet)
    bool dhcp_enabled = false;
    std::vector<IpAddressText> addresses;  // the address chain, in order
    std::vector<IpAddressText> gateways;
    std::vector<IpAddressText> dhcp_servers;
    std::int64_t lease_obtained = 0;  // seconds since 1970, as the system gives them
    std::int64_t lease_expires = 0;
};

// One entry of the interface table (IP_ADAPTER_INDEX_MAP).
struct IpInterfaceName {
    std::uint32_t index = 0;
    std::string name;  // the system's wide name, as UTF-8 ("\DEVICE\TCPIP_{...}")
};

// The operational status that means "up" (IF_OPER_STATUS_OPERATIONAL).
inline constexpr std::uint32_t kIfOperStatusOperational = 5;

struct IpAdaptersAnswer {
    WinError error = kErrorSuccess;
    std::vector<IpAdapterRecord> adapters;
};
struct IpCountAnswer {
    WinError error = kErrorSuccess;
    std::uint32_t count = 0;
};
struct IpInterfacesAnswer {
    WinError error = kErrorSuccess;
    std::vector<IpInterfaceName> interfaces;
};
struct IpIfEntryAnswer {
    WinError error = kErrorSuccess;
    std::uint32_t oper_status = 0;
};
struct IpDnsAnswer {
    WinError error = kErrorSuccess;
    std::vector<std::string> dns_servers;  // dotted texts, in chain order
};

class IpHelper {
public:
    virtual ~IpHelper() = default;
    // Loads the library unless it is loaded; false when it cannot be loaded.
    virtual bool Load() = 0;
    // Frees the library: its entry points go with it.
    virtual void Release() = 0;
    // The address of an entry point of the loaded library, 0 when it is
    // missing or the library is not loaded. Two entries with the same address
    // are the stub some old systems carry.
    virtual std::uintptr_t EntryPoint(IpHelperEntry entry) = 0;

    // The calls; a call whose entry point is missing answers kErrorNotSupported.
    virtual CallHandle GetAdaptersInfo(std::function<void(IpAdaptersAnswer)> done) = 0;
    virtual CallHandle GetNumberOfInterfaces(std::function<void(IpCountAnswer)> done) = 0;
    virtual CallHandle GetInterfaceInfo(std::function<void(IpInterfacesAnswer)> done) = 0;
    virtual CallHandle GetIfEntry(std::uint32_t index, std::function<void(IpIfEntryAnswer)> done) = 0;
    virtual CallHandle GetPerAdapterInfo(std::uint32_t index, std::function<void(IpDnsAnswer)> done) = 0;
};

}  // namespace wiz::platform
