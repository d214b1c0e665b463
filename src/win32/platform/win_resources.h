#pragma once
// The program file's own resources: string table entries and bitmaps, the
// latter handed out as BMP file bytes.
#include "platform/resources.h"

namespace wiz::win32 {

class WinResources : public platform::Resources {
public:
    std::string LoadString(std::uint32_t id) override;
    // Resource names are matched without regard to case, as Windows does.
    bool LoadBitmap(const std::string& name, std::string* bmp) override;
};

// BMP file bytes for a bitmap resource's data (a DIB without file header).
std::string BmpFromDib(const unsigned char* dib, std::size_t size);

}  // namespace wiz::win32
