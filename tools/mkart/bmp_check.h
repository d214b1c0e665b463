#pragma once

#include "image.h"

#include <cstdint>
#include <vector>

namespace wiz::mkart {

// True when the BMP file bytes decode (with the programs' own reader,
// src/ui/bmp_decode) to exactly the picture's pixels.
bool decodes_to(const std::vector<std::uint8_t>& bmp, const Image& img);

}  // namespace wiz::mkart
