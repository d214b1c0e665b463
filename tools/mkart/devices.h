#pragma once

#include "color.h"
#include "frame.h"
#include "image.h"

#include <array>

namespace wiz::mkart {

// The computer and the Pellbox, drawn in local units through a Frame.

// Laptop seen from the front, 140 x 94 local units, origin at the top-left.
// The screen shows a Wi-Fi symbol when wifi_on_screen is set.
void draw_laptop(Image& img, const Frame& f, bool wifi_on_screen);

// Front of the box, 160 x 64 local units: five LEDs on the left (index 3 is the
// Wi-Fi LED), the pairing button in the middle.
struct BoxFront {
    std::array<bool, 5> leds_on{};
    bool button_pressed = false;
    bool button_highlighted = false;
};
void draw_box_front(Image& img, const Frame& f, const BoxFront& look);
// Centre of the pairing button in local units.
inline constexpr Pt box_button_local{88.0, 30.0};

// Back of the box, 160 x 64 local units: power socket, four Ethernet ports and
// the grey telephone port.
struct BoxBack {
    bool ethernet_lit = false;
    bool phone_lit = false;
};
void draw_box_back(Image& img, const Frame& f, const BoxBack& look);
// Where the first Ethernet port and the telephone port sit, local units.
inline constexpr Pt box_ethernet_port_local{34.0, 34.0};
inline constexpr Pt box_phone_port_local{124.0, 34.0};

}  // namespace wiz::mkart
