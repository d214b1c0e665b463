/*
 * Writes a one-image icon: directory, bitmap header, 32-bit colour rows, then a 1-bit mask, both
 * bottom row first. The mask is derived from alpha, with only fully transparent pixels set.
 */
#include "ico_writer.h"

#include "byte_sink.h"

#include <utility>

namespace wiz::mkart {

std::vector<std::uint8_t> encode_ico(const Image& img) {
    const auto w = static_cast<std::uint32_t>(img.width());
    const auto h = static_cast<std::uint32_t>(img.height());
    // Mask rows are padded to 4 bytes: 48 pixels need 6 and get 8. A 32 x 32 image totals 40 +
    // 4096 + 128 = 4264 bytes.
    const std::uint32_t mask_row = ((w + 31) / 32) * 4;
    const std::uint32_t image_size = 40 + w * h * 4 + mask_row * h;

    ByteSink out;
    // ICONDIR
    out.u16(0);
    out.u16(1);  // icon
    out.u16(1);  // one image
    // ICONDIRENTRY
    out.u8(w >= 256 ? 0 : w);
    out.u8(h >= 256 ? 0 : h);
    out.u8(0);  // no palette
    out.u8(0);
    out.u16(1);  // planes
    out.u16(32);
    out.u32(image_size);
    out.u32(6 + 16);

    // BITMAPINFOHEADER: the height counts the colour rows and the mask rows.
    out.u32(40);
    out.u32(w);
    out.u32(h * 2);
    out.u16(1);
    out.u16(32);
    out.u32(0);
    out.u32(w * h * 4 + mask_row * h);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);

    for (int y = img.height() - 1; y >= 0; --y) {
        for (int x = 0; x < img.width(); ++x) {
            const Color c = img.at(x, y);
            const bool clear = c.a == 0;
            // Masked pixels are written black, so a reader that combines colours through the mask
            // leaves the background unchanged.
            out.u8(clear ? 0 : c.b);
            out.u8(clear ? 0 : c.g);
            out.u8(clear ? 0 : c.r);
            out.u8(c.a);
        }
    }
    for (int y = img.height() - 1; y >= 0; --y) {
        for (std::uint32_t byte = 0; byte < mask_row; ++byte) {
            std::uint32_t bits = 0;
            for (std::uint32_t bit = 0; bit < 8; ++bit) {
                const std::uint32_t x = byte * 8 + bit;
                // The test on x keeps padding bits zero and at() within the row.
                if (x < w && img.at(static_cast<int>(x), y).a == 0) {
                    bits |= 0x80u >> bit;
                }
            }
            out.u8(bits);
        }
    }
    return std::move(out.bytes());
}

}  // namespace wiz::mkart
