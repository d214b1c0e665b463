#pragma once
// A BMP file decoded once into a 32-bit top-down DIB section, ready to be
// drawn (stretched, or transparently) and read pixel by pixel (masks).
#include "win32/platform/windows_api.h"

#include <cstdint>
#include <memory>
#include <string>

namespace wiz::win32 {

class DibImage {
public:
    // Null when the bytes are not a BMP file ui::DecodeBmp reads (palette,
    // RLE, 16 to 32 bits; at most 8192 pixels a side; nothing missing).
    static std::shared_ptr<DibImage> FromBmp(const std::string& bytes);
    ~DibImage();
    DibImage(const DibImage&) = delete;
    DibImage& operator=(const DibImage&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    HBITMAP Handle() const { return bitmap_; }
    // 0x00RRGGBB of the pixel at (x, y), counted from the top left.
    std::uint32_t Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFF; }

    // Draws the part `src` of the picture into `dst` (stretched when the sizes
    // differ, smoothly).
    void Draw(HDC dc, const RECT& dst, const RECT& src) const;
    // The same, leaving out the pixels of `key` (0x00RRGGBB).
    void DrawTransparent(HDC dc, const RECT& dst, const RECT& src, std::uint32_t key) const;

private:
    DibImage() = default;
    HBITMAP bitmap_ = nullptr;
    const std::uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace wiz::win32
