#pragma once
// A bitmap as the program holds it: the BMP file bytes and their size. The
// model only needs the dimensions (frames of an animation strip, centring);
// renderers decode the pixels.
#include <cstdint>
#include <memory>
#include <string>

namespace wiz::ui {

struct Bitmap {
    std::string name;   // resource name or file path it came from
    std::string bytes;  // BMP file bytes
    int width = 0;
    int height = 0;

    bool Empty() const { return bytes.empty(); }
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

// Reads the size from BMP bytes; null when they are not a BMP file whose
// headers, colour table and pixel rows fit in the bytes (ui/bmp_decode.h).
BitmapPtr BitmapFromBmp(std::string name, std::string bytes);

}  // namespace wiz::ui
