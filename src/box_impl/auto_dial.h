#pragma once
// The user's automatic dial-up ("EnableAutodial", "NoNetAutodial" under
// HKCU\...\Internet Settings): read as a mode, set to a mode in the storage
// the system uses, and put back exactly as it was read.
#include <cstdint>
#include <optional>

#include "base/trace.h"
#include "platform/os_info.h"
#include "platform/registry.h"

namespace wiz::box {

// Auto-dial modes.
inline constexpr int kAutoDialNever = 0;         // "Never connect"
inline constexpr int kAutoDialBad = 1;           // only NoNetAutodial set
inline constexpr int kAutoDialAlways = 10;       // "Always connect"
inline constexpr int kAutoDialIfNoNetwork = 11;  // "Connect if no Network connection"

inline constexpr const char* kInternetSettingsKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

// How this Windows stores the two values.
enum class AutoDialSystem { NT, Win95_98, Me };
AutoDialSystem AutoDialSystemOf(const platform::OsVersion& version);

class AutoDial {
public:
    explicit AutoDial(TraceChannel trace) : trace_(std::move(trace)) {}

    // Reads both values (a 32-bit number, else 4 bytes of binary data, else
    // 0), remembers them as stored, and gives the mode.
    int GetAutoDialParams();
    // 0 writes (0, 0), 10 (1, 0), 11 (1, 1); any other mode writes nothing.
    void SetAutoDialParams(int mode);
    // Puts both values back as GetAutoDialParams found them: same type, same
    // data, deleted when they were missing. Nothing before a read.
    void Restore();

private:
    // One value as it was found.
    struct Found {
        bool known = false;                     // read, or known to be missing
        std::optional<platform::RegValue> raw;  // nullopt: missing
    };
    // The value as a number (0 when it cannot be read).
    std::uint32_t ReadOne(platform::RegKey key, const char* name, Found* found);
    void WriteOne(platform::RegKey key, const char* name, std::uint32_t value, bool binary);
    void RestoreOne(platform::RegKey key, const char* name, const Found& found);

    TraceChannel trace_;
    bool read_ = false;
    Found enable_, no_net_;
    bool binary_ = false;  // the system keeps the values as binary data
};

}  // namespace wiz::box
