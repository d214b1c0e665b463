// The program's resources linked into win_tests.exe: kit switch strings and
// every skin bitmap, handed back as the BMP files they were made from.
#include <gtest/gtest.h>

#include <vector>

#include "base/embedded_file.h"
#include "base/text.h"
#include "shell/kit_switches.h"
#include "shell/skin.h"
#include "win32/platform/wide_text.h"
#include "win32/platform/win_resources.h"
#include "win32/ui/dib_image.h"
#include "win_test_support.h"

namespace wiz {
extern const EmbeddedFile kEmbeddedArt[];
extern const std::size_t kEmbeddedArtCount;
}  // namespace wiz

namespace wiz::win32::test {
namespace {

class WinResourcesTest : public WinPcTest {};

TEST_F(WinResourcesTest, KitSwitchStringsAreTheBuildsValues) {
    EXPECT_EQ(pc.resources.LoadString(1000), WIZ_KIT_DONGLE_BACKUP);
    EXPECT_EQ(pc.resources.LoadString(2000), WIZ_KIT_DONGLE_MODE);
    EXPECT_EQ(pc.resources.LoadString(3000), WIZ_KIT_ETHERNET_MODE);
    EXPECT_EQ(shell::EthernetMode(), std::string(WIZ_KIT_ETHERNET_MODE) == "1");
    EXPECT_EQ(pc.resources.LoadString(4242), "");
}

TEST_F(WinResourcesTest, EveryArtBitmapComesBackAsItsFile) {
    ASSERT_GT(kEmbeddedArtCount, 0u);  // every built-in picture must be a resource
    for (std::size_t i = 0; i < kEmbeddedArtCount; ++i) {
        std::string bmp;
        ASSERT_TRUE(pc.resources.LoadBitmap(kEmbeddedArt[i].name, &bmp)) << kEmbeddedArt[i].name;
        EXPECT_TRUE(bmp == kEmbeddedArt[i].Text()) << kEmbeddedArt[i].name;
    }
}

// Windows' own loader takes every picture's layout (1 bit, 8 bits, RLE8, 24
// bits) and gives the pixels the program's reader gives.
TEST_F(WinResourcesTest, WindowsLoaderReadsEveryPictureAsTheProgramDoes) {
    HDC screen = GetDC(nullptr);
    for (std::size_t i = 0; i < kEmbeddedArtCount; ++i) {
        const std::string name = kEmbeddedArt[i].name;
        std::string bmp;
        ASSERT_TRUE(pc.resources.LoadBitmap(name, &bmp)) << name;
        std::shared_ptr<DibImage> own = DibImage::FromBmp(bmp);
        ASSERT_TRUE(own) << name;
        auto loaded = static_cast<HBITMAP>(
            LoadImageW(GetModuleHandleW(nullptr), Wide(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ASSERT_TRUE(loaded) << name;
        BITMAP info = {};
        GetObjectW(loaded, sizeof(info), &info);
        EXPECT_EQ(info.bmWidth, own->Width()) << name;
        EXPECT_EQ(info.bmHeight, own->Height()) << name;
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = own->Width();
        bi.bmiHeader.biHeight = -own->Height();
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(own->Width()) * own->Height());
        int rows = GetDIBits(screen, loaded, 0, static_cast<UINT>(own->Height()), pixels.data(), &bi, DIB_RGB_COLORS);
        DeleteObject(loaded);
        ASSERT_EQ(rows, own->Height()) << name;
        int differ = 0;
        for (int y = 0; y < own->Height(); ++y)
            for (int x = 0; x < own->Width(); ++x)
                if ((pixels[static_cast<std::size_t>(y) * own->Width() + x] & 0xFFFFFF) != own->Pixel(x, y)) ++differ;
        EXPECT_EQ(differ, 0) << name;
    }
    ReleaseDC(nullptr, screen);
}

TEST_F(WinResourcesTest, NamesIgnoreCase) {
    std::string upper, lower;
    ASSERT_TRUE(pc.resources.LoadBitmap("WARNING", &upper));
    ASSERT_TRUE(pc.resources.LoadBitmap("warning", &lower));
    EXPECT_EQ(upper, lower);
    ui::BitmapPtr skin = shell::ResourceBitmap("formskin");
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->width, 537);
    EXPECT_EQ(skin->height, 597);
    std::string none = "unchanged";
    EXPECT_FALSE(pc.resources.LoadBitmap("NoSuchPicture", &none));
    EXPECT_EQ(none, "unchanged");
}

// Header, masks and colour table come before the pixels in a DIB; the file
// header must point past them.
TEST(BmpFromDibTest, PixelOffsetCoversMasksAndColourTable) {
    struct Case {
        const char* what;
        std::uint32_t header;
        std::uint16_t bits;
        std::uint32_t compression;
        std::uint32_t colours_used;
        std::uint32_t offset;  // from the start of the file
    };
    const Case cases[] = {
        {"24 bits", 40, 24, 0, 0, 14 + 40},
        {"8 bits, full table", 40, 8, 0, 0, 14 + 40 + 256 * 4},
        {"8 bits, 16 colours used", 40, 8, 0, 16, 14 + 40 + 16 * 4},
        {"1 bit", 40, 1, 0, 0, 14 + 40 + 2 * 4},
        {"16 bits with masks", 40, 16, 3, 0, 14 + 40 + 12},
        {"32 bits, V5 header", 124, 32, 3, 0, 14 + 124},
        {"core header, 4 bits", 12, 4, 0, 0, 14 + 12 + 16 * 3},
    };
    for (const Case& c : cases) {
        std::string dib(c.header + 2048, '\0');
        auto put = [&](std::size_t at, std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i) dib[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        put(0, c.header, 4);
        if (c.header == 12) {
            put(4, 2, 2);
            put(6, 2, 2);
            put(8, 1, 2);
            put(10, c.bits, 2);
        } else {
            put(4, 2, 4);
            put(8, 2, 4);
            put(12, 1, 2);
            put(14, c.bits, 2);
            put(16, c.compression, 4);
            put(32, c.colours_used, 4);
        }
        std::string bmp = BmpFromDib(reinterpret_cast<const unsigned char*>(dib.data()), dib.size());
        ASSERT_EQ(bmp.size(), dib.size() + 14) << c.what;
        EXPECT_EQ(bmp.substr(0, 2), "BM") << c.what;
        auto le32 = [&](std::size_t at) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[at])) |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[at + 1])) << 8 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[at + 2])) << 16 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[at + 3])) << 24;
        };
        EXPECT_EQ(le32(2), bmp.size()) << c.what;
        EXPECT_EQ(le32(10), c.offset) << c.what;
        EXPECT_EQ(bmp.substr(14), dib) << c.what;
    }
}

}  // namespace
}  // namespace wiz::win32::test
