#pragma once
// A simulated PC in virtual time with a run's session whose main window's
// trace is on, for the legacy helpers: they write to the main trace.
#include <memory>
#include <string>
#include <vector>

#include "base/trace.h"
#include "shell/session.h"
#include "sim/sim_pc.h"

namespace wiz::test {

class WlanPc {
public:
    explicit WlanPc(const std::string& world_json);
    ~WlanPc();
    WlanPc(const WlanPc&) = delete;
    WlanPc& operator=(const WlanPc&) = delete;

    SimLoop& loop() { return *pc.VirtualLoop(); }
    // The lines of a trace category, each as "> name" (entry), "< name"
    // (exit), "! text" (error), "? text" (warning) or the text.
    std::vector<std::string> Lines(const std::string& category = "Main") const;
    void ClearTrace() { trace.lines.clear(); }

    std::unique_ptr<shell::Session> session;
    sim::SimPc pc;
    TraceChannel main_trace{"Main", true};
    MemoryTraceSink trace;
};

}  // namespace wiz::test
