#include "ui/bitmap.h"

#include "ui/bmp_decode.h"

namespace wiz::ui {

BitmapPtr BitmapFromBmp(std::string name, std::string bytes) {
    BmpLayout layout;
    if (!ReadBmpLayout(bytes, &layout)) return nullptr;
    auto bmp = std::make_shared<Bitmap>();
    bmp->width = layout.width;
    bmp->height = layout.height;
    bmp->name = std::move(name);
    bmp->bytes = std::move(bytes);
    return bmp;
}

}  // namespace wiz::ui
