#pragma once
// Loading the program's own pictures (resources) into the model.
#include <string>

#include "ui/bitmap.h"
#include "ui/control.h"

namespace wiz::shell {

// The bitmap resource of that name, or null.
ui::BitmapPtr ResourceBitmap(const std::string& name);

// The title label of a small skinned window: white, bold, 13 pixels, at 8,8.
ui::Label& AddWindowTitle(ui::Control& form, const std::string& name, const std::string& caption);

}  // namespace wiz::shell
