#pragma once
// Removes a network's stored entry from the preferred-network list of the
// Windows XP wireless zero-configuration service (WZCSVC), directly in the
// registry, before a new profile for that network is stored. The caller
// creates it for one deletion and frees it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "base/trace.h"

namespace wiz::wlan {

// The service's interfaces key, one subkey per wireless adapter (its GUID in braces).
inline constexpr char kWZCInterfacesKey[] = "\\SOFTWARE\\Microsoft\\WZCSVC\\Parameters\\Interfaces";
// The service's key name.
inline constexpr char kWZCServiceName[] = "WZCSVC";
// A stored network's record is read into a buffer of this size; a longer
// value is passed over.
inline constexpr std::size_t kWZCRecordBytes = 1024;
// Where the record holds the network name's length (4 bytes) and its bytes (32).
inline constexpr std::size_t kWZCNameLengthOffset = 16;
inline constexpr std::size_t kWZCNameOffset = 20;
inline constexpr std::size_t kWZCNameMaxBytes = 32;
// The waits after the service's stop and after its new start.
inline constexpr std::uint32_t kWZCStopWaitMs = 5000;
inline constexpr std::uint32_t kWZCStartWaitMs = 500;

// Whether a stored record (the value's bytes) is the network `ssid`: its
// name length equals the SSID's and its name bytes equal the SSID's, ASCII
// letters compared without regard to case. A record too short to hold its
// name is none.
bool WZCRecordNames(const std::vector<std::uint8_t>& record, const std::string& ssid);
// The GUID part of an adapter text: from its first "{" to its end, or the
// whole text when it begins with "{" or holds none.
std::string WZCAdapterGuid(const std::string& adapter);

class TXPSP2_WZC {
public:
    TXPSP2_WZC() { DataModuleCreate(); }

    // Deletes the first stored entry (in the order of the value names) of
    // `ssid` for the adapter; with `ManageService`, the service is stopped
    // around the deletion and started again. Waits on the loop meanwhile.
    void findAndDeleteWZCProfile_XPSP2(const std::string& adapter, const std::string& ssid, bool ManageService);

    TraceChannel CSWZC{"XPSP2WZC", false};

private:
    // The logger takes the main trace's switch.
    void DataModuleCreate();
    LoopToken token_;
};

}  // namespace wiz::wlan
