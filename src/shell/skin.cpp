#include "shell/skin.h"

#include "platform/pc.h"

namespace wiz::shell {

ui::BitmapPtr ResourceBitmap(const std::string& name) {
    std::string bytes;
    if (!ThePc().resources || !ThePc().resources->LoadBitmap(name, &bytes)) return nullptr;
    return ui::BitmapFromBmp(name, std::move(bytes));
}

ui::Label& AddWindowTitle(ui::Control& form, const std::string& name, const std::string& caption) {
    ui::Label& title = form.Add<ui::Label>(name, caption);
    title.SetBounds(8, 8, 360, 16);
    ui::Font font;
    font.size = 13;
    font.bold = true;
    font.color = ui::kWhite;
    title.SetFont(font);
    return title;
}

}  // namespace wiz::shell
