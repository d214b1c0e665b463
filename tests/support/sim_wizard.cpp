/*
 * Builds the simulated surroundings of one program run and takes them down in reverse dependency
 * order. The constructor installs the PC, the UI host and the trace sink in process-wide places,
 * so two SimWizard objects must not overlap. Start then creates the main window, and time moves
 * only through Advance.
 */
#include "support/sim_wizard.h"

#include "base/secrets.h"
#include "shell/application.h"
#include "wizard/frame_manager.h"

namespace wiz::test {

wizard::TFm_Frame_Manager& Manager() {
    wizard::TFm_Frame_Manager* m = wizard::FrameManager();
    if (!m) throw std::logic_error("no page manager: the wizard has not started its pages");
    return *m;
}

std::string VisibleButtons() {
    wizard::TFm_Frame_Manager& m = Manager();
    std::string s;
    s += m.BPrev->Visible() ? 'P' : '-';
    s += m.BNext->Visible() ? 'N' : '-';
    s += m.BCancel->Visible() ? 'C' : '-';
    return s;
}

wizard::TFm_Page& PageNamed(const std::string& name) {
    wizard::TFm_Page* page = Manager().PageByName(name);
    if (!page) throw std::logic_error("no page named " + name);
    return *page;
}

SimWizard::SimWizard(const std::string& world_json) : session(std::make_unique<shell::Session>()) {
    // The trace switch and the secrets are the process's, below any session.
    Secrets::Clear();
    // Off until the sink is attached, so loading and installing the world leave no trace lines.
    TraceLog::SetEnabled(false);
    pc.LoadWorld(world_json);
    pc.Install();
    ui::InstallHost(&host);
    TraceLog::AddSink(&trace);
    TraceLog::SetEnabled(true);
}

SimWizard::~SimWizard() {
    // The sink stays attached during both resets, so what the shutdown traces can still be
    // captured.
    main.reset();
    session.reset();
    TraceLog::RemoveSink(&trace);
    TraceLog::SetEnabled(false);
    Secrets::Clear();
    ui::InstallHost(nullptr);
    InstallPc(Pc{});
}

void SimWizard::Start() {
    main = std::make_unique<app::TFormWZ>();
    main->CSGO.SetEnabled(true);
    main->FormCreate();
}

void SimWizard::StartOnWelcomePage(std::uint64_t ms) {
    Start();
    main->CSGO.SetEnabled(true);
    Advance(ms);
}

void SimWizard::Advance(std::uint64_t ms) { pc.VirtualLoop()->AdvanceBy(ms); }

bool SimWizard::Terminated() const { return shell::Application.Terminated(); }

std::string SimWizard::ActivePage() const {
    // Asks for the manager directly, since Manager() would throw before the pages exist.
    auto* m = wizard::FrameManager();
    return m ? m->ActivePageName() : std::string();
}

}  // namespace wiz::test
