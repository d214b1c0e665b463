#pragma once
// Helpers of the tests that show real windows: the Win32 renderer installed
// on the test's PC, a folder for pictures that outlives the run, and what a
// picture and a window hold.
#include "win32/platform/windows_api.h"

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"
#include "win32/ui/win32_host.h"
#include "win_test_support.h"

namespace wiz::win32::test {

// A real PC with the Win32 renderer as the UI host.
class WinUiTest : public WinPcTest {
protected:
    void SetUp() override;
    void TearDown() override;

    Win32Host host{&pc.loop};
};

// A 24-bit picture read back from a BMP file, top row first, 0xRRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    // Distinct colours in the picture, or in a rectangle of it.
    int Colours() const { return Colours(0, 0, width, height); }
    int Colours(int left, int top, int w, int h) const;
    // The pixels of a rectangle, row by row.
    std::vector<std::uint32_t> Block(int left, int top, int w, int h) const;
};

// Reads a bottom-up 24-bit BMP file; false when it is not one.
bool ReadPicture(const std::string& path, Picture* out);

// A folder for pictures a person looks at after the run, created:
// %WIZ_OUT_DIR%\<name> (a Unix path is mapped to its drive), else %TEMP%\<name>.
std::string PictureFolder(const std::string& name);

// Saves a picture of a shown form and reads it back. A window that has not
// painted yet gets a few more turns of the loop (bounded) to reach
// `min_colours`. False when no picture could be saved or read.
bool ShootForm(Win32Host& host, EventLoop& loop, ui::Form& form, const std::string& path, int min_colours,
               Picture* out);

// The texts (UTF-8) of the visible windows under `parent`, at any depth.
std::vector<std::string> VisibleChildTexts(HWND parent);

// The window text of one window, UTF-8.
std::string WindowText(HWND hwnd);

}  // namespace wiz::win32::test
