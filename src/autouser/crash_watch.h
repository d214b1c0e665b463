#pragma once
// Notices the program's crash reports: an error that escaped a handler is
// written to the report file and the program goes on. Each report becomes a
// "crash_report" event with where the error escaped and its text (the report
// file holds no secret). The file is read once its writing is over: on the
// loop soon after, or at the latest when the run ends (Flush).
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "sim/sim_pc.h"
#include "autouser/event_hub.h"

namespace wiz::autouser {

class CrashWatch : public EventListener {
public:
    CrashWatch(EventHub& hub, sim::SimPc& pc) : hub_(hub), pc_(pc) {}

    void OnEvent(const Event& e) override;
    // Reads the reports written meanwhile and tells them.
    void Flush();

    int Reports() const { return reports_; }
    // "Where: ... / Error: ..." of the first report.
    const std::string& FirstReport() {
        Flush();
        return first_;
    }

private:
    EventHub& hub_;
    sim::SimPc& pc_;
    int reports_ = 0;
    std::string first_;
    std::vector<std::string> pending_;  // report files written, not read yet
    LoopToken token_;
};

}  // namespace wiz::autouser
