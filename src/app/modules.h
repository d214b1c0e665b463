#pragma once
// The long-lived modules behind their factories. Both programs (the product
// and the one on the simulated PC) install the same modules; only the PC
// under them differs. A factory already installed in the run's session (a
// test's stand-in, put there before the run starts) is kept.

namespace wiz::app {

void InstallModules();

}  // namespace wiz::app
