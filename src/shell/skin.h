#pragma once
// Loading the program's own pictures (resources) into the model.
#include <string>

#include "ui/bitmap.h"

namespace wiz::shell {

// The bitmap resource of that name, or null.
ui::BitmapPtr ResourceBitmap(const std::string& name);

}  // namespace wiz::shell
