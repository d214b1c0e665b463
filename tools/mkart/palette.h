/*
 * Defines the shared colours as compile-time constants; changing one alters every picture that
 * uses it, and so the generated files compared byte for byte.
 */
#pragma once

#include "color.h"

// The colours shared by every picture, so that windows, pages and icons match.
namespace wiz::mkart::palette {

inline constexpr Color dark_blue = hex(0x1F3C88);
inline constexpr Color mid_blue = hex(0x2F5DB8);
inline constexpr Color light_blue = hex(0x5B9BE6);
inline constexpr Color pale_blue = hex(0xDCE9FA);
inline constexpr Color green = hex(0x2E9E44);
inline constexpr Color light_green = hex(0x7CD68E);
inline constexpr Color orange = hex(0xF28C28);
inline constexpr Color pale_orange = hex(0xFFE8CC);
inline constexpr Color red = hex(0xD64545);
inline constexpr Color white = hex(0xFFFFFF);
inline constexpr Color grey_900 = hex(0x2B3038);
inline constexpr Color grey_700 = hex(0x4A5260);
inline constexpr Color grey_500 = hex(0x8A929E);
inline constexpr Color grey_300 = hex(0xC5CBD3);
inline constexpr Color grey_200 = hex(0xDDE1E6);
inline constexpr Color grey_100 = hex(0xEEF1F4);
inline constexpr Color skin = hex(0xF5CBA7);
inline constexpr Color skin_shade = hex(0xD9A077);
// Marks the area outside the outline in window masks, where white means inside.
inline constexpr Color mask_outside = hex(0xFF00FF);
// With alpha 0, Image::blend gives this black no weight, so edges drawn over it do not darken.
inline constexpr Color transparent = hex(0x000000, 0);

}  // namespace wiz::mkart::palette
