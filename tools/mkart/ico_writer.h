#pragma once

#include "image.h"

#include <cstdint>
#include <vector>

namespace wiz::mkart {

// Windows .ico holding one image: 32-bit BGRA with its alpha, plus the 1-bit
// AND mask (set where the image is fully transparent) for older systems.
std::vector<std::uint8_t> encode_ico(const Image& img);

}  // namespace wiz::mkart
