// mkart's colour reduction (tools/mkart/quantize.h): a picture within the
// limit is left alone; past it, the result has at most the limit's colours,
// the large fills keep their exact colour, every other pixel stays close to
// its drawn colour, and the same picture always gives the same result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "mkart/quantize.h"

namespace wiz::mkart {
namespace {

constexpr Color kWhite = hex(0xFFFFFF), kFuchsia = hex(0xFF00FF), kOrange = hex(0xF28C28);

std::uint32_t Rgb(Color c) { return static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b; }

std::set<std::uint32_t> Colours(const Image& img) {
    std::set<std::uint32_t> all;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) all.insert(Rgb(img.at(x, y)));
    return all;
}

// A white card with a fuchsia band and an orange block (the fills) around a
// gradient of w x h pixels, each of its own colour (edges and shading). Above
// the block, a halo of 256 single pixels a little lighter than orange, as
// anti-aliasing leaves: a mean taken with them would not be orange any more.
Image Card(int w, int h) {
    Image img(128, 64, kWhite);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 16; ++x) img.set(x, y, kFuchsia);
    for (int y = 40; y < 64; ++y)
        for (int x = 16; x < 48; ++x) img.set(x, y, kOrange);
    if (w * h > 256) {
        for (int y = 32; y < 40; ++y)
            for (int x = 16; x < 48; ++x)
                img.set(x, y,
                        Color{static_cast<std::uint8_t>(kOrange.r + 1 + (x - 16) / 8),
                              static_cast<std::uint8_t>(kOrange.g + 1 + (y - 32)),
                              static_cast<std::uint8_t>(kOrange.b + (x - 16) % 8)});
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.set(56 + x, y, Color{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 160});
    return img;
}

int ChannelError(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

TEST(MkartQuantize, LimitsColoursKeepsFillsAndStaysClose) {
    struct Case {
        std::string name;
        int w, h, limit, max_error;
    };
    const Case cases[] = {
        // 1 + 3 fills + 150 gradient colours: already fits.
        {"within the limit", 15, 10, 256, 0},
        {"2048 colours into 256", 64, 32, 256, 12},
        {"2048 colours into 16", 64, 32, 16, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image drawn = Card(c.w, c.h);
        const Image out = limit_colours(drawn, c.limit);
        ASSERT_EQ(out.width(), drawn.width());
        ASSERT_EQ(out.height(), drawn.height());
        EXPECT_LE(Colours(out).size(), static_cast<std::size_t>(c.limit));
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const Color d = drawn.at(x, y);
                const Color o = out.at(x, y);
                if (Rgb(d) == Rgb(kWhite) || Rgb(d) == Rgb(kFuchsia) || Rgb(d) == Rgb(kOrange)) {
                    ASSERT_EQ(Rgb(o), Rgb(d)) << "fill pixel " << x << "," << y;
                }
                worst = std::max(worst, ChannelError(d, o));
            }
        }
        EXPECT_LE(worst, c.max_error);
        const Image again = limit_colours(drawn, c.limit);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) ASSERT_EQ(Rgb(again.at(x, y)), Rgb(out.at(x, y)));
    }
}

}  // namespace
}  // namespace wiz::mkart
