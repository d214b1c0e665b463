/*
 * Turns a picture into the bytes of a BMP file, choosing the pixel layout by the number of
 * colours. index_colours runs first; when it succeeds, its palette and indices feed packed and
 * rle8, and when it fails true_colour reads the picture directly. Each route ends in assemble,
 * which puts the headers and colour table in front of the pixel data. Indexed keeps the top row
 * first, so the layout builders walk y downwards to store the bottom row first.
 */
#include "bmp_writer.h"

#include "byte_sink.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <limits>
#include <utility>

namespace wiz::mkart {

namespace {

constexpr std::uint32_t file_header_size = 14;
constexpr std::uint32_t info_header_size = 40;
constexpr std::uint32_t pixels_per_metre = 2835;  // 72 dpi
constexpr std::uint32_t bi_rgb = 0;
constexpr std::uint32_t bi_rle8 = 1;

// Alpha is left out, so pixels that differ only in alpha count as one colour.
std::uint32_t rgb(Color c) {
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// The pixel data of one layout, with the colour table it refers to.
struct Layout {
    // The defaults describe 24-bit pixels without a table; true_colour relies on them and sets
    // neither field.
    std::uint16_t bits = 24;
    std::uint32_t compression = bi_rgb;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> pixels;
};

std::vector<std::uint8_t> assemble(const Image& img, const Layout& layout) {
    const auto data_size = static_cast<std::uint32_t>(layout.pixels.size());
    const auto colours = static_cast<std::uint32_t>(layout.palette.size());
    // The colour table takes 4 bytes an entry between headers and pixels: 54 with no table, 62 for
    // two colours, 1078 for 256.
    const std::uint32_t offset = file_header_size + info_header_size + colours * 4;

    ByteSink out;
    out.u8('B');
    out.u8('M');
    out.u32(offset + data_size);
    out.u32(0);
    out.u32(offset);

    out.u32(info_header_size);
    out.u32(static_cast<std::uint32_t>(img.width()));
    out.u32(static_cast<std::uint32_t>(img.height()));  // positive height: bottom-up
    out.u16(1);
    out.u16(layout.bits);
    out.u32(layout.compression);
    out.u32(data_size);
    out.u32(pixels_per_metre);
    out.u32(pixels_per_metre);
    out.u32(colours);
    out.u32(0);

    for (std::uint32_t c : layout.palette) {
        // Entries are stored blue, green, red, zero, the reverse of the 0xRRGGBB reading order.
        out.u8(c & 0xFF);
        out.u8((c >> 8) & 0xFF);
        out.u8((c >> 16) & 0xFF);
        out.u8(0);
    }
    auto& bytes = out.bytes();
    bytes.insert(bytes.end(), layout.pixels.begin(), layout.pixels.end());
    // bytes is a reference into the sink, so without the move the whole buffer would be copied.
    return std::move(bytes);
}

Layout true_colour(const Image& img) {
    Layout layout;
    const auto w = static_cast<std::uint32_t>(img.width());
    // Rounds the row up to a multiple of 4 bytes: 5 pixels need 15 bytes and get 16, so one zero
    // is added below.
    const std::uint32_t row = (w * 3 + 3) & ~3u;
    for (int y = img.height() - 1; y >= 0; --y) {
        for (int x = 0; x < img.width(); ++x) {
            const Color c = img.at(x, y);
            layout.pixels.push_back(c.b);
            layout.pixels.push_back(c.g);
            layout.pixels.push_back(c.r);
        }
        for (std::uint32_t pad = w * 3; pad < row; ++pad) {
            layout.pixels.push_back(0);
        }
    }
    return layout;
}

// Colour indices of the picture, top row first.
struct Indexed {
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indices;
    int width = 0;
    int height = 0;

    std::uint8_t at(int x, int y) const {
        return indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// False when the picture has more than 256 colours.
bool index_colours(const Image& img, Indexed* out) {
    std::vector<std::uint32_t> colours;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            colours.push_back(rgb(img.at(x, y)));
        }
    }
    // Sorting works on a copy because colours must stay in picture order for the index pass below.
    std::vector<std::uint32_t> palette = colours;
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    // An index is one byte, so 256 entries is the most it can address. On this return, out has not
    // been touched.
    if (palette.size() > 256) {
        return false;
    }
    out->indices.clear();
    for (std::uint32_t c : colours) {
        // Each colour is known to be in the sorted, duplicate-free palette, so the lower bound is
        // an exact match and its position is the index.
        const auto i = std::lower_bound(palette.begin(), palette.end(), c) - palette.begin();
        out->indices.push_back(static_cast<std::uint8_t>(i));
    }
    out->palette = std::move(palette);
    out->width = img.width();
    out->height = img.height();
    return true;
}

// 1 or 8 bits per pixel, rows padded to 4 bytes, leftmost pixel in the high bits.
Layout packed(const Indexed& img, std::uint16_t bits) {
    Layout layout;
    layout.bits = bits;
    layout.palette = img.palette;
    // Rounds the row's bits up to whole 32-bit words: 10 pixels take 4 bytes at 1 bit each and 12
    // bytes at 8 bits.
    const std::size_t row = (static_cast<std::size_t>(img.width) * bits + 31) / 32 * 4;
    for (int y = img.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> line(row, 0);
        for (int x = 0; x < img.width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * bits;
            // At 1 bit, x = 10 lands in byte 1 with shift 8 - 1 - 2 = 5; at 8 bits the shift is 0.
            // The OR needs the line to start as zeros, which also supplies the padding, and an
            // index must fit in the given bits.
            line[bit / 8] |= static_cast<std::uint8_t>(img.at(x, y) << (8 - bits - bit % 8));
        }
        layout.pixels.insert(layout.pixels.end(), line.begin(), line.end());
    }
    return layout;
}

// One row in BI_RLE8 codes, the shortest these two kinds of piece give:
// runs (count, index) and literal stretches (0, n >= 3, n indices, padded
// to an even length).
void rle8_row(const Indexed& img, int y, std::vector<std::uint8_t>& out) {
    const int w = img.width;
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> cost(static_cast<std::size_t>(w) + 1, none);  // bytes for pixels x..w-1
    std::vector<int> step(static_cast<std::size_t>(w) + 1, 0);             // > 0: run, < 0: literal
    cost[static_cast<std::size_t>(w)] = 0;
    for (int x = w - 1; x >= 0; --x) {
        std::size_t best = none;
        int best_step = 0;
        int same = 1;
        // A run's count is a single byte, hence the limit of 255.
        while (same < 255 && x + same < w && img.at(x + same, y) == img.at(x, y)) {
            ++same;
        }
        for (int n = same; n >= 1; --n) {
            const std::size_t c = 2 + cost[static_cast<std::size_t>(x + n)];
            // Lengths are tried from long to short and only a strictly lower cost wins, so ties
            // keep the longest run, and a run beats an equally cheap literal.
            if (c < best) {
                best = c;
                best_step = n;
            }
        }
        // Literals start at 3 because a 0 followed by 0, 1 or 2 is an escape code in BI_RLE8. An
        // odd count pays for its padding byte: 5 pixels cost 2 + 6 = 8.
        for (int n = 3; n <= 255 && x + n <= w; ++n) {
            const std::size_t c = 2 + static_cast<std::size_t>(n + (n & 1)) + cost[static_cast<std::size_t>(x + n)];
            if (c < best) {
                best = c;
                best_step = -n;
            }
        }
        cost[static_cast<std::size_t>(x)] = best;
        step[static_cast<std::size_t>(x)] = best_step;
    }
    for (int x = 0; x < w;) {
        const int s = step[static_cast<std::size_t>(x)];
        if (s > 0) {
            out.push_back(static_cast<std::uint8_t>(s));
            out.push_back(img.at(x, y));
            x += s;
        } else {
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(-s));
            for (int i = 0; i < -s; ++i) {
                out.push_back(img.at(x + i, y));
            }
            if ((-s) & 1) {
                out.push_back(0);
            }
            x += -s;
        }
    }
}

// Rows bottom-up, each closed by end of line (0, 0); the last by end of
// bitmap (0, 1).
Layout rle8(const Indexed& img) {
    Layout layout;
    layout.bits = 8;
    layout.compression = bi_rle8;
    layout.palette = img.palette;
    for (int y = img.height - 1; y >= 0; --y) {
        rle8_row(img, y, layout.pixels);
        layout.pixels.push_back(0);
        layout.pixels.push_back(y == 0 ? 1 : 0);
    }
    return layout;
}

}  // namespace

std::vector<std::uint8_t> encode_bmp(const Image& img) {
    Indexed indexed;
    if (!index_colours(img, &indexed)) {
        return assemble(img, true_colour(img));
    }
    if (indexed.palette.size() <= 2) {
        // One colour: the table still lists two, as a 1-bit picture's does.
        indexed.palette.resize(2, 0);
        // The added entry goes at the end, so index 0 still means the picture's own colour.
        return assemble(img, packed(indexed, 1));
    }
    Layout plain = packed(indexed, 8);
    Layout compressed = rle8(indexed);
    // On equal size the uncompressed layout is kept.
    return assemble(img, compressed.pixels.size() < plain.pixels.size() ? compressed : plain);
}

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Binary mode stops Windows from turning each 0x0A byte into two. An existing file is emptied
    // as it is opened.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        return false;
    }
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace wiz::mkart
