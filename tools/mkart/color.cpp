/*
 * Blends two colours channel by channel, alpha included, with t outside 0 to 1 held to the nearer
 * end.
 */
#include "color.h"

namespace wiz::mkart {

namespace {

std::uint8_t blend_channel(std::uint8_t a, std::uint8_t b, double t) {
    const double v = a + (b - a) * t;
    // Adding 0.5 makes the cast round: 10 to 13 at t = 0.5 gives 11.5, stored as 12.
    return static_cast<std::uint8_t>(v + 0.5);
}

}  // namespace

Color mix(Color a, Color b, double t) {
    if (t <= 0.0) {
        return a;
    }
    if (t >= 1.0) {
        return b;
    }
    return Color{blend_channel(a.r, b.r, t), blend_channel(a.g, b.g, t), blend_channel(a.b, b.b, t),
                 blend_channel(a.a, b.a, t)};
}

}  // namespace wiz::mkart
