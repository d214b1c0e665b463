#pragma once
// An adapter's GUID as the Native Wi-Fi calls take it.
#include <string>

namespace wiz::wlan {

inline constexpr char kZeroGUID[] = "{00000000-0000-0000-0000-000000000000}";

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case; an empty or
// malformed text gives kZeroGUID.
std::string GUIDTextOrZero(const std::string& text);

}  // namespace wiz::wlan
