#include "shell/main_window_links.h"

#include "shell/lang_table.h"
#include "shell/session.h"

namespace wiz::shell {

const MainWindowLinks& MainWindow() { return CurrentSession().main_window; }
void SetMainWindow(const MainWindowLinks& links) { CurrentSession().main_window = links; }

TraceChannel& MainTrace(TraceChannel& fallback) {
    const MainWindowLinks& links = MainWindow();
    return links.trace ? *links.trace : fallback;
}

std::string MainString(const std::string& key) {
    const MainWindowLinks& links = MainWindow();
    return links.strings ? links.strings->GetConfigString(key) : std::string();
}

}  // namespace wiz::shell
