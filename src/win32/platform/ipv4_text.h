#pragma once
// A dotted IPv4 text ("192.168.1.254") read strictly: four decimal parts of
// 0 to 255, nothing else (no spaces, no shorter forms, no hexadecimal).
#include <cstdint>
#include <optional>
#include <string_view>

namespace wiz::win32 {

// The address in network byte order (as IPAddr and in_addr hold it).
inline std::optional<std::uint32_t> ParseIpv4(std::string_view text) {
    std::uint8_t parts[4] = {};
    std::size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != '.') return std::nullopt;
            ++pos;
        }
        unsigned value = 0;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 3) {
            value = value * 10 + static_cast<unsigned>(text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0 || value > 255) return std::nullopt;
        parts[i] = static_cast<std::uint8_t>(value);
    }
    if (pos != text.size()) return std::nullopt;
    // Byte order of memory: the first part first.
    return static_cast<std::uint32_t>(parts[0]) | static_cast<std::uint32_t>(parts[1]) << 8 |
           static_cast<std::uint32_t>(parts[2]) << 16 | static_cast<std::uint32_t>(parts[3]) << 24;
}

}  // namespace wiz::win32
