#pragma once

#include "image.h"

namespace wiz::mkart {

// Short animations as strips of 8 frames of 200 x 120 side by side, played
// frame after frame by an animated-bitmap control.
inline constexpr int movie_frames = 8;
inline constexpr int movie_frame_width = 200;
inline constexpr int movie_frame_height = 120;

// FLASHWPSLEDS: a finger presses the box's pairing button, then the Wi-Fi LED blinks.
Image make_wps_leds_movie();
// FLASHETHERNET: a cable goes from the computer into the box's Ethernet port.
Image make_ethernet_movie();
// FLASH_2P: the telephone adapter goes into the box's grey port, then the phone into it.
Image make_phone_movie();

}  // namespace wiz::mkart
