#pragma once
// The network set-up module, as the Ethernet adapter page reaches it: one
// call that finds the adapter leading to the box and switches it to DHCP when
// needed, its status, and the candidate adapters. The page creates a module
// through the factory for each run and frees it at the end of the run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/module_slot.h"

namespace wiz::netconfig {

// Status of a set-up.
enum TNetConfigStatus : std::uint8_t {
    NCE_None = 0,         // no adapter qualifies
    NCE_One = 1,          // exactly one, already on DHCP
    NCE_MorethanOne = 2,  // several adapters are up; DeviceList names them
    NCE_One_ToCheck = 3,  // exactly one; it has just been switched to DHCP
};

// The status as the traces name it ("NCE_One").
inline const char* NetConfigStatusName(TNetConfigStatus status) {
    switch (status) {
        case NCE_None: return "NCE_None";
        case NCE_One: return "NCE_One";
        case NCE_MorethanOne: return "NCE_MorethanOne";
        case NCE_One_ToCheck: return "NCE_One_ToCheck";
    }
    return "NCE_Unknown";
}

class NetworkSetup {
public:
    virtual ~NetworkSetup() = default;
    // Runs the set-up for the target device names (";"-separated); true
    // when exactly one adapter qualifies.
    virtual bool Setup_Network_Config(TNetConfigStatus& status, const std::string& target_devices) = 0;
    // Adapter descriptions, in listing order, after NCE_MorethanOne or NCE_One_ToCheck.
    virtual const std::vector<std::string>& DeviceList() const = 0;
    // The module traces only when the page does.
    virtual void SetCodeSiteSpeak(bool on) = 0;
};

using NetworkSetupFactory = shell::ModuleFactory<NetworkSetup>;

}  // namespace wiz::netconfig
