#include "unit/wlan/wlan_pc.h"

#include "shell/main_window_links.h"

namespace wiz::test {

WlanPc::WlanPc(const std::string& world_json) : session(std::make_unique<shell::Session>()) {
    pc.LoadWorld(world_json);
    pc.Install();
    shell::MainWindowLinks links;
    links.trace = &main_trace;
    shell::SetMainWindow(links);
    TraceLog::AddSink(&trace);
    TraceLog::SetEnabled(true);
}

WlanPc::~WlanPc() {
    session.reset();
    TraceLog::RemoveSink(&trace);
    TraceLog::SetEnabled(false);
    InstallPc(Pc{});
}

std::vector<std::string> WlanPc::Lines(const std::string& category) const {
    std::vector<std::string> out;
    for (const TraceLine& l : trace.lines) {
        if (l.category != category) continue;
        switch (l.kind) {
            case TraceKind::EnterMethod:
                out.push_back("> " + l.text);
                break;
            case TraceKind::ExitMethod:
                out.push_back("< " + l.text);
                break;
            case TraceKind::Error:
                out.push_back("! " + l.text);
                break;
            case TraceKind::Warning:
                out.push_back("? " + l.text);
                break;
            case TraceKind::Message:
                out.push_back(l.text);
                break;
        }
    }
    return out;
}

}  // namespace wiz::test
