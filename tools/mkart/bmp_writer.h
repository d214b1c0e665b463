#pragma once

#include "image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wiz::mkart {

// Windows BMP: BITMAPFILEHEADER + BITMAPINFOHEADER, bottom-up rows, in the
// smallest of the layouts every Windows loader reads:
//   - at most 2 colours: 1 bit per pixel with a colour table;
//   - at most 256 colours: 8 bits per pixel with a colour table, run-length
//     encoded (BI_RLE8) when that is smaller;
//   - more: 24 bits per pixel (mkart reduces its pictures to 256 colours
//     first, quantize.h, so it writes none).
// The colour table lists the picture's colours in ascending 0xRRGGBB order
// (a picture of one colour gets black as an unused second entry).
// Alpha is dropped, so images must be opaque.
std::vector<std::uint8_t> encode_bmp(const Image& img);

// Writes bytes to path; false when the file cannot be written.
bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace wiz::mkart
