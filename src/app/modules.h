#pragma once
// The long-lived modules behind their factories. Both programs (the product
// and the one on the simulated PC) install the same modules; only the PC
// under them differs.

namespace wiz::app {

void InstallModules();

}  // namespace wiz::app
