#include "ui/bmp_decode.h"

namespace wiz::ui {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr unsigned kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

std::uint32_t Le(std::string_view b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

bool Contiguous(std::uint32_t mask) {
    if (mask == 0) return true;
    while ((mask & 1) == 0) mask >>= 1;
    return (mask & (mask + 1)) == 0;
}

// One colour component under a bit field mask, widened to 8 bits by
// repeating its bits (5 bits 10110 -> 10110101).
std::uint32_t Component(std::uint32_t value, std::uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0, width = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    while (shift + width < 32 && ((mask >> (shift + width)) & 1) != 0) ++width;
    std::uint32_t v = (value & mask) >> shift;
    if (width >= 8) return v >> (width - 8);
    std::uint32_t out = 0;
    for (int s = 8 - width; s > -width; s -= width) out |= s >= 0 ? v << s : v >> -s;
    return out & 0xFF;
}

std::size_t Stride(const BmpLayout& l) { return (static_cast<std::size_t>(l.width) * l.bits + 31) / 32 * 4; }

class Decoder {
public:
    Decoder(std::string_view b, const BmpLayout& l, DecodedBmp* out) : b_(b), l_(l), out_(out) {
        for (std::size_t i = 0; i < l.palette_size; ++i) {
            std::size_t at = l.palette_at + i * l.palette_entry;
            palette_[i] = Le(b, at, 3);  // blue, green, red: 0x00RRGGBB read little-endian
        }
        out->width = l.width;
        out->height = l.height;
        out->pixels.assign(static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height), 0);
    }

    bool Run() {
        switch (l_.compression) {
            case kRle8: return Rle(8);
            case kRle4: return Rle(4);
            default: Rows(); return true;
        }
    }

private:
    // Row `file_row` of the file as a picture row (top row first).
    int PictureRow(int file_row) const { return l_.top_down ? file_row : l_.height - 1 - file_row; }

    void Put(int x, int file_row, std::uint32_t rgb) {
        if (x < 0 || x >= l_.width || file_row < 0 || file_row >= l_.height) return;  // clipped, as GDI does
        out_->pixels[static_cast<std::size_t>(PictureRow(file_row)) * l_.width + x] = rgb;
    }

    std::uint32_t Indexed(unsigned index) const { return index < l_.palette_size ? palette_[index] : 0; }

    void Rows() {
        std::size_t stride = Stride(l_);
        for (int y = 0; y < l_.height; ++y) {
            std::size_t row = l_.pixels_at + stride * static_cast<std::size_t>(y);
            for (int x = 0; x < l_.width; ++x) Put(x, y, Pixel(row, static_cast<std::size_t>(x)));
        }
    }

    std::uint32_t Pixel(std::size_t row, std::size_t x) const {
        switch (l_.bits) {
            case 1: return Indexed((static_cast<std::uint8_t>(b_[row + x / 8]) >> (7 - x % 8)) & 1);
            case 4: return Indexed((static_cast<std::uint8_t>(b_[row + x / 2]) >> (x % 2 ? 0 : 4)) & 0xF);
            case 8: return Indexed(static_cast<std::uint8_t>(b_[row + x]));
            case 16: return Fields(Le(b_, row + x * 2, 2));
            case 24: return Le(b_, row + x * 3, 3);
            default: return Fields(Le(b_, row + x * 4, 4));
        }
    }

    std::uint32_t Fields(std::uint32_t v) const {
        return Component(v, l_.masks[0]) << 16 | Component(v, l_.masks[1]) << 8 | Component(v, l_.masks[2]);
    }

    // RLE8 and RLE4: pairs (count, colour) and escapes (0, code); the data
    // runs from the pixels to the end of the file.
    bool Rle(int bits) {
        std::size_t at = l_.pixels_at, end = b_.size();
        int x = 0, y = 0;
        auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(b_[i]); };
        while (true) {
            if (end - at < 2) return y >= l_.height;  // ends early: refused unless every row is done
            unsigned count = byte(at), code = byte(at + 1);
            at += 2;
            if (count > 0) {
                for (unsigned i = 0; i < count; ++i, ++x) {
                    unsigned index = bits == 8 ? code : (i % 2 ? code & 0xF : code >> 4);
                    Put(x, y, Indexed(index));
                }
            } else if (code == 0) {  // end of line
                x = 0;
                ++y;
            } else if (code == 1) {  // end of bitmap
                return true;
            } else if (code == 2) {  // move right and up
                if (end - at < 2) return false;
                x += byte(at);
                y += byte(at + 1);
                at += 2;
            } else {  // `code` pixels as they are, padded to a 16-bit boundary
                std::size_t bytes = bits == 8 ? code : (code + 1) / 2;
                std::size_t padded = bytes + (bytes & 1);
                if (end - at < padded) return false;
                for (unsigned i = 0; i < code; ++i, ++x) {
                    unsigned index = bits == 8 ? byte(at + i) : (byte(at + i / 2) >> (i % 2 ? 0 : 4)) & 0xF;
                    Put(x, y, Indexed(index));
                }
                at += padded;
            }
            // Past the row's end or the top: the rest is clipped.
            if (x > l_.width) x = l_.width;
            if (y > l_.height) y = l_.height;
        }
    }

    std::string_view b_;
    const BmpLayout& l_;
    DecodedBmp* out_;
    std::uint32_t palette_[256] = {};
};

}  // namespace

bool ReadBmpLayout(std::string_view b, BmpLayout* out) {
    if (b.size() < kFileHeader + 12 || b[0] != 'B' || b[1] != 'M') return false;
    BmpLayout l;
    std::size_t header = Le(b, 14, 4);
    std::int64_t w = 0, h = 0;
    std::size_t used = 0;
    if (header == 12) {  // BITMAPCOREHEADER
        w = Le(b, 18, 2);
        h = Le(b, 20, 2);
        l.bits = Le(b, 24, 2);
        l.palette_entry = 3;
    } else if (header == 40 || header == 52 || header == 56 || header == 108 || header == 124) {
        if (b.size() < kFileHeader + header) return false;
        w = static_cast<std::int32_t>(Le(b, 18, 4));
        h = static_cast<std::int32_t>(Le(b, 22, 4));
        l.bits = Le(b, 28, 2);
        l.compression = Le(b, 30, 4);
        used = Le(b, 46, 4);
    } else {
        return false;
    }
    if (h < 0) {
        l.top_down = true;
        h = -h;
    }
    if (w <= 0 || h <= 0 || w > kMaxBmpSide || h > kMaxBmpSide) return false;
    l.width = static_cast<int>(w);
    l.height = static_cast<int>(h);

    switch (l.compression) {
        case kRgb:
            if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24 && l.bits != 32) return false;
            if (l.bits == 16) {
                l.masks[0] = 0x7C00, l.masks[1] = 0x03E0, l.masks[2] = 0x001F;
            } else if (l.bits == 32) {
                l.masks[0] = 0xFF0000, l.masks[1] = 0xFF00, l.masks[2] = 0xFF;
            }
            break;
        case kRle8:
        case kRle4:
            if (l.bits != (l.compression == kRle8 ? 8u : 4u) || l.top_down) return false;
            break;
        case kBitFields: {
            if (l.bits != 16 && l.bits != 32) return false;
            // A plain info header is followed by the masks; later headers hold them.
            if (b.size() < kFileHeader + 40 + 12) return false;
            for (int i = 0; i < 3; ++i) {
                l.masks[i] = Le(b, kFileHeader + 40 + 4 * static_cast<std::size_t>(i), 4);
                if (!Contiguous(l.masks[i])) return false;
            }
            break;
        }
        default: return false;
    }

    l.palette_at = kFileHeader + header + (header == 40 && l.compression == kBitFields ? 12 : 0);
    if (l.bits <= 8) {
        std::size_t full = std::size_t{1} << l.bits;
        l.palette_size = used != 0 && used < full ? used : full;
        if (l.palette_at + l.palette_size * l.palette_entry > b.size()) return false;
    }
    l.pixels_at = Le(b, 10, 4);
    if (l.pixels_at < kFileHeader + header || l.pixels_at > b.size()) return false;
    if (l.compression == kRgb || l.compression == kBitFields) {
        if (Stride(l) * static_cast<std::size_t>(l.height) > b.size() - l.pixels_at) return false;
    }
    *out = l;
    return true;
}

bool DecodeBmp(std::string_view bytes, DecodedBmp* out) {
    BmpLayout layout;
    if (!ReadBmpLayout(bytes, &layout)) return false;
    return Decoder(bytes, layout, out).Run();
}

}  // namespace wiz::ui
