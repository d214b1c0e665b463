#pragma once
// The adapter and the network of the key road, as the Wi-Fi manager holds
// them, in a page's details box ("-" for what is not chosen).
#include "ui/control.h"

namespace wiz::pages {

void ShowWiFiChoice(ui::Label& device, ui::Label& network);

}  // namespace wiz::pages
