#pragma once
// The few system facts the native WLAN layer asks for: the Windows family
// flags, the Native Wi-Fi client version to request, and a wait that keeps
// the loop running.
#include <cstdint>
#include <string>

namespace wiz::wlan {

// The Windows family of the PC.
struct TOSFlags {
    bool IsNT = false;
    bool Is9x = false;
    bool IsNT4 = false;  // NT 4 or older
    bool Is95 = false;
    bool Spare = false;  // always false
    bool Is98 = false;
    bool Is98SE = false;
    bool IsMe = false;
    bool Is2000 = false;  // 5.0
    bool IsXP = false;    // 5.x, minor above 0
    bool IsVistaOrLater = false;
};

// Fills the flags from the application record's Windows version flags (read
// from the version record once, at start-up).
void GetOSFlags(TOSFlags& flags);

// The client versions of the Native Wi-Fi API.
inline constexpr std::uint32_t kWlanApiVersionNone = 0;
inline constexpr std::uint32_t kWlanApiVersion1 = 1;  // XP SP2 and later XP
inline constexpr std::uint32_t kWlanApiVersion2 = 2;  // Vista and later

// The client version to pass when opening a Native Wi-Fi handle: 2 on Vista
// or later, 1 on XP, 0 otherwise. Computed on the first call, then kept for
// the process.
std::uint32_t GetWlanClientVersion();
// Forgets the kept version, so the next call computes it again (tests).
void ResetWlanClientVersion();

// "WLAN_API_VERSION_2_0 (Vista)", "WLAN_API_VERSION_1_0 (XP Sp2)" or "Unknow Version".
std::string WlanAPIVersionToStr(std::uint32_t version);

// Waits `ms` milliseconds while the loop handles events. False when the
// program is ending.
bool WaitPumping(std::uint32_t ms);

}  // namespace wiz::wlan
