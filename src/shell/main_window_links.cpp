#include "shell/main_window_links.h"

#include "shell/lang_table.h"

namespace wiz::shell {

namespace {
MainWindowLinks g_links;
}

const MainWindowLinks& MainWindow() { return g_links; }
void SetMainWindow(const MainWindowLinks& links) { g_links = links; }

TraceChannel& MainTrace(TraceChannel& fallback) { return g_links.trace ? *g_links.trace : fallback; }

std::string MainString(const std::string& key) {
    return g_links.strings ? g_links.strings->GetConfigString(key) : std::string();
}

}  // namespace wiz::shell
