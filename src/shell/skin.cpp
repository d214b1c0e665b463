#include "shell/skin.h"

#include "platform/pc.h"

namespace wiz::shell {

ui::BitmapPtr ResourceBitmap(const std::string& name) {
    std::string bytes;
    if (!ThePc().resources || !ThePc().resources->LoadBitmap(name, &bytes)) return nullptr;
    return ui::BitmapFromBmp(name, std::move(bytes));
}

}  // namespace wiz::shell
