#pragma once
// A simulated PC with the wizard on it, in virtual time, for tests: a run's
// session, the world, a headless UI, a trace sink, and the main window.
#include <memory>
#include <stdexcept>
#include <string>

#include "base/trace.h"
#include "app/main_form.h"
#include "shell/session.h"
#include "sim/sim_pc.h"
#include "ui/ui_host.h"
#include "wizard/frame_manager.h"

namespace wiz::test {

// The page manager, or the page named so; throws std::logic_error naming
// what is missing, so a test fails with the reason instead of crashing.
wizard::TFm_Frame_Manager& Manager();
wizard::TFm_Page& PageNamed(const std::string& name);
// The navigation buttons shown: "PNC" for Previous, Next and Cancel, "-" for a hidden one.
std::string VisibleButtons();
template <class T>
T& PageNamedAs(const std::string& name) {
    T* page = dynamic_cast<T*>(&PageNamed(name));
    if (!page) throw std::logic_error("page " + name + " is not of the expected class");
    return *page;
}

class SimWizard {
public:
    // `world_json` as a world file holds it ("{}" = the defaults). Starts a
    // session of its own, as a program run does.
    explicit SimWizard(const std::string& world_json = "{}");
    // Ends the session (the main window first) while the UI host and the PC are still installed.
    ~SimWizard();

    std::unique_ptr<shell::Session> session;
    sim::SimPc pc;
    ui::HeadlessHost host;
    MemoryTraceSink trace;
    std::unique_ptr<app::TFormWZ> main;

    // Creates the main window and runs its creation handler.
    void Start();
    // Starts, switches tracing on (as the tracer switch gives it, before the
    // pages exist) and lets the start-up timer show the welcome page.
    void StartOnWelcomePage(std::uint64_t ms = 500);
    // Runs every event due within `ms` virtual milliseconds.
    void Advance(std::uint64_t ms);
    bool Terminated() const;
    // The name of the page shown, "" when none.
    std::string ActivePage() const;
    // The real path of a file on the simulated PC.
    std::string Real(const std::string& windows_path) const { return pc.files.RealPath(windows_path); }
};

}  // namespace wiz::test
