#pragma once
// The page picture loader: a picture from the skin folder when the operator
// put one there, else the built-in one.
#include <string>

#include "ui/bitmap.h"

namespace wiz::shell {

// Fills `bitmap` from the skin folder file named by `key`, else from the
// resource `resource`; leaves it as it was when neither exists. Throws
// std::runtime_error when the skin file exists but cannot be read or is no
// bitmap.
void LoadGraph(ui::BitmapPtr& bitmap, const std::string& key, const std::string& resource);

}  // namespace wiz::shell
