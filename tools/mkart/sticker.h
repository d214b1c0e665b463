#pragma once

#include "frame.h"
#include "image.h"

namespace wiz::mkart {

// The label stuck under the box, 300 x 94 local units: a brand strip and three
// lines (network name, key, serial number) drawn as symbols and blocks.
enum class StickerLine { none, network_name, key };

// Local y of the middle of a line, for pointing at it from outside.
double sticker_line_y(StickerLine line);

void draw_sticker(Image& img, const Frame& f, StickerLine highlighted);

}  // namespace wiz::mkart
