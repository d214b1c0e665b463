#include "shell/main_window_links.h"

namespace wiz::shell {

namespace {
MainWindowLinks g_links;
}

const MainWindowLinks& MainWindow() { return g_links; }
void SetMainWindow(const MainWindowLinks& links) { g_links = links; }

}  // namespace wiz::shell
