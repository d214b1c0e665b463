#pragma once

#include "image.h"

namespace wiz::mkart {

// Pictures shown on the wizard pages, on the pages' white background.
Image make_wifi_on();   // 400 x 200: laptop, Wi-Fi waves, box with green LEDs
Image make_ssid_wep();  // 400 x 110: label with the network name line marked
Image make_ssid_wps();  // 400 x 110: label and the box's pairing button marked
Image make_key_wep();   // 400 x 100: label with the key line marked
Image make_poster();    // 300 x 150: television and decoder

}  // namespace wiz::mkart
