#pragma once
// How the manager reads and writes the Wi-Fi library's results.
#include <cstdint>
#include <cstdio>
#include <string>

namespace wiz::wifi {

// An error code as the trace writes it: 8 hexadecimal digits.
inline std::string StatusHex(std::int32_t code) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08X", static_cast<std::uint32_t>(code));
    return buf;
}

// A text buffer's content: up to its first zero.
inline std::string UpToZero(const std::string& buffer) { return buffer.substr(0, buffer.find('\0')); }

}  // namespace wiz::wifi
