#pragma once
// The program's own resources: resource strings (the kit switches), bitmaps
// and raw data (animation strips).
#include <cstdint>
#include <string>

namespace wiz::platform {

class Resources {
public:
    virtual ~Resources() = default;
    // Empty when the program has no such string.
    virtual std::string LoadString(std::uint32_t id) = 0;
    // The bitmap as BMP file bytes; false when there is none of that name.
    virtual bool LoadBitmap(const std::string& name, std::string* bmp) = 0;
};

}  // namespace wiz::platform
