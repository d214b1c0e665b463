#pragma once

#include "image.h"
#include "window_art.h"

namespace wiz::mkart {

// Colours inside each window outline; the caller clears what lies outside.

// Main wizard window: blue header with the tab, lighter stripe behind the page
// title (y 112..148), white body for the page panel, grey footer for the version.
void paint_main_skin(Image& img);

// Small windows: blue title band (y 0..32) for the white title at 8,8, white
// body, and a grey button bar from button_bar_top down (0 = no bar).
void paint_dialog_skin(Image& img, WindowKind kind, int button_bar_top);

// Launcher: a badge, a computer, the kit card (the click zone at 296,142,
// 223 x 133) and the quit pill (449,313, 120 x 27).
void paint_launcher_skin(Image& img);

}  // namespace wiz::mkart
