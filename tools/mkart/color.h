#pragma once

#include <cstdint>

namespace wiz::mkart {

// Straight (non-premultiplied) RGBA colour, 8 bits per channel.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return Color{static_cast<std::uint8_t>((rgb >> 16) & 0xFF), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                 static_cast<std::uint8_t>(rgb & 0xFF), alpha};
}

constexpr Color with_alpha(Color c, std::uint8_t alpha) {
    c.a = alpha;
    return c;
}

// Linear blend of every channel: t = 0 gives a, t = 1 gives b.
Color mix(Color a, Color b, double t);

}  // namespace wiz::mkart
