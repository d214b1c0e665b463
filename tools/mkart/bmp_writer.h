#pragma once

#include "image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wiz::mkart {

// Windows BMP: BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bits, bottom-up rows,
// no compression. Alpha is dropped, so images must be opaque.
std::vector<std::uint8_t> encode_bmp(const Image& img);

// Writes bytes to path; false when the file cannot be written.
bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace wiz::mkart
