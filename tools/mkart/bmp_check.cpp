/*
 * Reads a BMP back and compares it with the picture pixel by pixel, stopping at the first
 * difference; the picture's alpha plays no part.
 */
#include "bmp_check.h"

#include "ui/bmp_decode.h"

#include <string_view>

namespace wiz::mkart {

bool decodes_to(const std::vector<std::uint8_t>& bmp, const Image& img) {
    ui::DecodedBmp decoded;
    const std::string_view bytes(reinterpret_cast<const char*>(bmp.data()), bmp.size());
    // Sizes must agree before the loops, which index both pictures with the same x and y.
    if (!ui::DecodeBmp(bytes, &decoded) || decoded.width != img.width() || decoded.height != img.height()) {
        return false;
    }
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Color c = img.at(x, y);
            const std::uint32_t want =
                static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
            if (decoded.At(x, y) != want) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace wiz::mkart
