#pragma once
// The program's entry once the PC (real or simulated) and the UI host are
// installed: creates the main window, runs the message loop, ends.

namespace wiz::app {

// Returns the process exit code.
int RunWizconnect();

}  // namespace wiz::app
