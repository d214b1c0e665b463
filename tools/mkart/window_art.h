#pragma once

#include "image.h"
#include "shapes.h"

namespace wiz::mkart {

// The skinned windows: each has one outline, used by its mask (white inside,
// fuchsia outside) and by its skin (the picture drawn under the controls).
enum class WindowKind { main, dialog, wait, dialer, launcher };

int window_width(WindowKind kind);
int window_height(WindowKind kind);
// The outline itself, optionally shrunk by inset pixels all round.
Shape window_outline(WindowKind kind, double inset);

Image make_mask(WindowKind kind);
Image make_skin(WindowKind kind);

}  // namespace wiz::mkart
