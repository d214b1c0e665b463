#include "ui/bitmap.h"

#include <cstdlib>

namespace wiz::ui {

namespace {
std::int32_t Le32(const std::string& b, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8) |
                                     (static_cast<std::uint8_t>(b[at + 2]) << 16) |
                                     (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24));
}
}  // namespace

BitmapPtr BitmapFromBmp(std::string name, std::string bytes) {
    if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') return nullptr;
    auto bmp = std::make_shared<Bitmap>();
    std::int32_t header = Le32(bytes, 14);
    if (header == 12) {  // BITMAPCOREHEADER
        bmp->width = static_cast<std::uint8_t>(bytes[18]) | (static_cast<std::uint8_t>(bytes[19]) << 8);
        bmp->height = static_cast<std::uint8_t>(bytes[20]) | (static_cast<std::uint8_t>(bytes[21]) << 8);
    } else {
        bmp->width = Le32(bytes, 18);
        bmp->height = std::abs(Le32(bytes, 22));
    }
    if (bmp->width <= 0 || bmp->height <= 0) return nullptr;
    bmp->name = std::move(name);
    bmp->bytes = std::move(bytes);
    return bmp;
}

}  // namespace wiz::ui
