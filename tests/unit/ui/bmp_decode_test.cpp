// Reading BMP files: each layout the art and the PC's own picture files use
// gives the pixels it describes, and a malformed or cut-off file is refused
// without a byte read past its end.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/embedded_file.h"
#include "ui/bitmap.h"
#include "ui/bmp_decode.h"

namespace wiz {
extern const EmbeddedFile kEmbeddedArt[];
extern const std::size_t kEmbeddedArtCount;
}  // namespace wiz

namespace wiz::ui {
namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kFuchsia = 0xFF00FF, kWhite = 0xFFFFFF,
                        kBlack = 0x000000;

void Put(std::string& s, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A BMP file with a BITMAPINFOHEADER; `data` is the pixel data as stored.
struct Spec {
    std::int32_t width;
    std::int32_t height;  // negative: top-down
    std::uint16_t bits;
    std::uint32_t compression;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB, written as biClrUsed entries
    std::vector<std::uint8_t> data;
    std::vector<std::uint32_t> masks = {};  // after the header (bit fields)
};

std::string File(const Spec& s) {
    std::string head;
    std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(s.masks.size() * 4 + s.palette.size() * 4);
    head += "BM";
    Put(head, offset + static_cast<std::uint32_t>(s.data.size()), 4);
    Put(head, 0, 4);
    Put(head, offset, 4);
    Put(head, 40, 4);
    Put(head, static_cast<std::uint32_t>(s.width), 4);
    Put(head, static_cast<std::uint32_t>(s.height), 4);
    Put(head, 1, 2);
    Put(head, s.bits, 2);
    Put(head, s.compression, 4);
    Put(head, static_cast<std::uint32_t>(s.data.size()), 4);
    Put(head, 2835, 4);
    Put(head, 2835, 4);
    Put(head, static_cast<std::uint32_t>(s.palette.size()), 4);
    Put(head, 0, 4);
    for (std::uint32_t m : s.masks) Put(head, m, 4);
    for (std::uint32_t c : s.palette) Put(head, c, 4);  // blue, green, red, 0
    head.append(s.data.begin(), s.data.end());
    return head;
}

// The bytes in a heap block of exactly their size, so that a read past the
// end is a fault (AddressSanitizer) rather than a quiet look at spare capacity.
bool DecodeExact(const std::string& bytes, DecodedBmp* out) {
    std::unique_ptr<char[]> block(new char[bytes.size() ? bytes.size() : 1]);
    std::copy(bytes.begin(), bytes.end(), block.get());
    return DecodeBmp(std::string_view(block.get(), bytes.size()), out);
}

// 3 x 2, red green blue over white fuchsia black, in each layout.
const std::vector<std::uint32_t> kSixColours = {kRed, kGreen, kBlue, kWhite, kFuchsia, kBlack};

// 3 x 2 in RLE8. Bottom row: a run of two whites, a move one to the right
// (the pixel passed over stays black), end of line; top row: red, green,
// blue as an absolute run (padded to an even length); end of bitmap.
Spec Rle8File() {
    return Spec{3, 2, 8, 1, {kWhite, kRed, kGreen, kBlue}, {2, 0, 0, 2, 1, 0, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1}};
}

TEST(BmpDecode, EachLayoutGivesItsPixels) {
    struct Case {
        const char* what;
        Spec spec;
        std::vector<std::uint32_t> pixels;  // top row first
    };
    const Case cases[] = {
        {"1 bit, rows padded to 4 bytes",
         {3, 2, 1, 0, {kFuchsia, kWhite}, {0b01000000, 0, 0, 0, 0b10100000, 0, 0, 0}},
         {kWhite, kFuchsia, kWhite, kFuchsia, kWhite, kFuchsia}},
        {"4 bits",
         {3, 2, 4, 0, {kRed, kGreen, kBlue}, {0x01, 0x20, 0, 0, 0x21, 0x00, 0, 0}},
         {kBlue, kGreen, kRed, kRed, kGreen, kBlue}},
        {"8 bits, bottom-up",
         {3, 2, 8, 0, kSixColours, {3, 4, 5, 0, 0, 1, 2, 0}},
         {kRed, kGreen, kBlue, kWhite, kFuchsia, kBlack}},
        {"8 bits, top-down",
         {3, -2, 8, 0, kSixColours, {0, 1, 2, 0, 3, 4, 5, 0}},
         {kRed, kGreen, kBlue, kWhite, kFuchsia, kBlack}},
        {"8 bits, index past the table is black", {1, 1, 8, 0, {kWhite}, {7, 0, 0, 0}}, {kBlack}},
        {"RLE8: runs, a skip, an odd absolute run", Rle8File(), {kRed, kGreen, kBlue, kWhite, kWhite, kBlack}},
        {"RLE4", {3, 1, 4, 2, {kRed, kGreen}, {2, 0x10, 0, 1}}, {kGreen, kRed, kBlack}},
        {"24 bits, rows padded to 4 bytes",
         {2, 2, 24, 0, {}, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0, 0, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0}},
         {kRed, kGreen, kWhite, kFuchsia}},
        {"32 bits", {1, 1, 32, 0, {}, {0x56, 0x34, 0x12, 0xAA}}, {0x123456}},
        {"16 bits 5-6-5 bit fields, bits widened",
         {2, 1, 16, 3, {}, {0x00, 0xF8, 0xE0, 0x07}, {0xF800, 0x07E0, 0x001F}},
         {kRed, kGreen}},
        {"16 bits 5-5-5", {1, 1, 16, 0, {}, {0x10, 0x42, 0, 0}}, {0x848484}},
    };
    for (const Case& c : cases) {
        DecodedBmp out;
        ASSERT_TRUE(DecodeExact(File(c.spec), &out)) << c.what;
        EXPECT_EQ(out.width, c.spec.width) << c.what;
        EXPECT_EQ(out.height, c.spec.height < 0 ? -c.spec.height : c.spec.height) << c.what;
        EXPECT_EQ(out.pixels, c.pixels) << c.what;
    }
}

TEST(BmpDecode, MalformedFilesAreRefused) {
    auto with = [](Spec s, auto change) {
        change(s);
        return File(s);
    };
    const std::string good = File({2, 1, 8, 0, {kRed, kBlue}, {0, 1, 0, 0}});
    auto patched = [&](std::size_t at, std::uint32_t v, int n) {
        std::string b = good;
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool in_headers = true;  // seen by the headers alone (ui::BitmapFromBmp refuses it too)
    };
    const Case cases[] = {
        {"not BM", "XY" + good.substr(2)},
        {"empty", ""},
        {"header cut", good.substr(0, 30)},
        {"unknown header size", patched(14, 64, 4)},
        {"width 0", patched(18, 0, 4)},
        {"negative width", patched(18, 0xFFFFFFFF, 4)},
        {"too tall", patched(22, kMaxBmpSide + 1, 4)},
        {"7 bits a pixel", patched(28, 7, 2)},
        {"unknown compression", patched(30, 9, 4)},
        {"RLE8 on 24 bits", patched(30, 1, 4).replace(28, 2, std::string("\x18\x00", 2))},
        {"colour table past the end", patched(46, 200, 4)},
        {"pixels before the header's end", patched(10, 20, 4)},
        {"pixels past the end", patched(10, static_cast<std::uint32_t>(good.size() + 1), 4)},
        {"last row cut", good.substr(0, good.size() - 1)},
        {"RLE8 top-down", with(Rle8File(), [](Spec& s) { s.height = -s.height; })},
        {"RLE8 absolute run past the end", with(Rle8File(), [](Spec& s) { s.data.resize(13); }), false},
        {"RLE8 move cut", with(Rle8File(), [](Spec& s) { s.data.resize(5); }), false},
        {"RLE8 ends before its rows", with(Rle8File(), [](Spec& s) { s.data.resize(8); }), false},
        {"bit fields not contiguous", File({1, 1, 32, 3, {}, {0, 0, 0, 0}, {0xF0F000, 0x00FF00, 0x0000FF}})},
    };
    DecodedBmp out;
    ASSERT_TRUE(DecodeExact(good, &out));
    for (const Case& c : cases) {
        EXPECT_FALSE(DecodeExact(c.bytes, &out)) << c.what;
        if (c.in_headers) {
            EXPECT_FALSE(BitmapFromBmp("x", c.bytes)) << c.what;
        }
    }
}

// Every shorter piece of a file is refused, and read only inside its bytes.
TEST(BmpDecode, EveryCutOffFileIsRefused) {
    const std::string files[] = {
        File(Rle8File()),
        File({3, 2, 1, 0, {kFuchsia, kWhite}, {0x40, 0, 0, 0, 0xA0, 0, 0, 0}}),
        File({2, 2, 24, 0, {}, std::vector<std::uint8_t>(16, 0x7F)}),
    };
    for (const std::string& file : files) {
        DecodedBmp out;
        ASSERT_TRUE(DecodeExact(file, &out));
        for (std::size_t n = 0; n < file.size(); ++n) EXPECT_FALSE(DecodeExact(file.substr(0, n), &out)) << n;
    }
}

// The built-in pictures: the size the model reads is the size decoded, and
// the window masks hold only the inside (white) and the outside (fuchsia).
TEST(BmpDecode, BuiltInArtDecodes) {
    ASSERT_GT(kEmbeddedArtCount, 0u);
    for (std::size_t i = 0; i < kEmbeddedArtCount; ++i) {
        const std::string name = kEmbeddedArt[i].name;
        std::string bytes(kEmbeddedArt[i].Text());
        DecodedBmp out;
        ASSERT_TRUE(DecodeBmp(bytes, &out)) << name;
        BitmapPtr bmp = BitmapFromBmp(name, bytes);
        ASSERT_TRUE(bmp) << name;
        EXPECT_EQ(bmp->width, out.width) << name;
        EXPECT_EQ(bmp->height, out.height) << name;
        if (name.size() > 6 && name.compare(name.size() - 6, 6, "Shaper") == 0) {
            std::set<std::uint32_t> colours(out.pixels.begin(), out.pixels.end());
            EXPECT_EQ(colours, (std::set<std::uint32_t>{kFuchsia, kWhite})) << name;
            EXPECT_EQ(out.At(0, 0), kFuchsia) << name;
            EXPECT_EQ(out.At(out.width / 2, out.height / 2), kWhite) << name;
        }
    }
}

}  // namespace
}  // namespace wiz::ui
