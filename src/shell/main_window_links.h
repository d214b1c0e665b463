#pragma once
// What the shell's windows and helpers use of the main window while it
// exists: its string dispatcher (the message, wait and progress windows link
// their tables to it), its string table, its trace object, its registry
// helper and the form itself. The main window sets the links when it is
// created and clears them when it goes; every link is null meanwhile. The
// links are the current session's (shell/session.h).
#include <string>

namespace wiz {
class TraceChannel;
}
namespace wiz::ui {
class Form;
}

namespace wiz::shell {

class LangDispatcher;
class LangTable;
class TRegistryEnhanced;

struct MainWindowLinks {
    ui::Form* form = nullptr;
    LangDispatcher* dispatcher = nullptr;
    const LangTable* strings = nullptr;
    TraceChannel* trace = nullptr;
    TRegistryEnhanced* registry = nullptr;
};

const MainWindowLinks& MainWindow();
void SetMainWindow(const MainWindowLinks& links);

// The main window's trace object, or `fallback` while there is no main window.
TraceChannel& MainTrace(TraceChannel& fallback);
// A string of the main window's table; empty while there is no main window.
std::string MainString(const std::string& key);

}  // namespace wiz::shell
