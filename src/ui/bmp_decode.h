#pragma once
// Reading BMP files without Windows: the headers, and the pixels of every
// layout GDI draws from a file (1, 4, 8 bits with a colour table, RLE8, RLE4,
// 16, 24, 32 bits, bit fields). Every offset is checked against the file's
// size: a malformed or truncated file is refused, never read past its end.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace wiz::ui {

// The largest side accepted, in pixels.
inline constexpr int kMaxBmpSide = 8192;

struct BmpLayout {
    int width = 0;
    int height = 0;
    bool top_down = false;
    unsigned bits = 0;         // bits per pixel
    unsigned compression = 0;  // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    std::size_t palette_at = 0;
    std::size_t palette_size = 0;   // colours in the table
    std::size_t palette_entry = 4;  // bytes per colour: 3 for the old core header
    std::uint32_t masks[3] = {};    // red, green, blue (16 and 32 bits)
    std::size_t pixels_at = 0;
};

// Reads and checks the headers: a supported layout whose colour table and
// (uncompressed) pixel rows lie inside the bytes. False otherwise.
bool ReadBmpLayout(std::string_view bytes, BmpLayout* out);

struct DecodedBmp {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The pixels of a BMP file. Pixels a compressed file skips, and colour
// indices past the table, come out black, as GDI leaves them. False (and
// `out` unspecified) when the file is malformed or ends before its pixels do.
bool DecodeBmp(std::string_view bytes, DecodedBmp* out);

}  // namespace wiz::ui
