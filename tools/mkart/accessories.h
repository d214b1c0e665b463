#pragma once

#include "frame.h"
#include "image.h"

namespace wiz::mkart {

// Things around the box, drawn in local units through a Frame.

// Hand with a pointing finger whose tip is the frame origin, pointing down;
// the hand reaches about 150 units up and 55 to the right.
void draw_pointing_hand(Image& img, const Frame& f);

// Ethernet plug whose contact end is the frame origin, the cable leaving
// downwards; 16 x 26 local units.
void draw_ethernet_plug(Image& img, const Frame& f);

// Telephone adapter: 22 x 28 local units, its prong on top at (11, 0).
void draw_phone_adapter(Image& img, const Frame& f);
// Telephone plug: contact end at the origin, cord leaving downwards.
void draw_phone_plug(Image& img, const Frame& f);

// Desk telephone, 76 x 56 local units; ringing adds sound arcs above it.
void draw_desk_phone(Image& img, const Frame& f, bool ringing);

// Flat-screen television, 160 x 110 local units, with a landscape on screen.
void draw_tv(Image& img, const Frame& f);
// TV decoder, 110 x 28 local units.
void draw_decoder(Image& img, const Frame& f);

}  // namespace wiz::mkart
