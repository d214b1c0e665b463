#pragma once
// What both WPS pages show before they display: the LED movie playing, and
// the adapter and network the WPS engine chose in their details box.
#include "ui/animated_bitmap.h"
#include "ui/control.h"

namespace wiz::pages {

void ShowWpsMovieAndChoice(ui::AnimatedBitmap& player, ui::Label& device, ui::Label& network);

}  // namespace wiz::pages
