#pragma once
// The event loop of the installed PC, for the layers that know no platform
// (the UI model's modal windows and animations). Installing a PC sets it
// (platform/pc.h, InstallPc); null while none is installed.
#include "base/event_loop.h"

namespace wiz {

EventLoop* InstalledLoop();
void SetInstalledLoop(EventLoop* loop);

}  // namespace wiz
