#pragma once
// The three kit switches: resource strings 1000, 2000 and 3000 of the
// program; "1" means on.
#include <cstdint>

namespace wiz::shell {

inline constexpr std::uint32_t kKitDongleBackup = 1000;
inline constexpr std::uint32_t kKitDongleMode = 2000;
inline constexpr std::uint32_t kKitEthernetMode = 3000;

bool KitSwitchOn(std::uint32_t id);
inline bool DongleBackup() { return KitSwitchOn(kKitDongleBackup); }
inline bool DongleMode() { return KitSwitchOn(kKitDongleMode); }
inline bool EthernetMode() { return KitSwitchOn(kKitEthernetMode); }

}  // namespace wiz::shell
