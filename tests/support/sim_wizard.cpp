#include "support/sim_wizard.h"

#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/manager_slots.h"
#include "wizard/frame_manager.h"

namespace wiz::test {

void ResetGlobals() {
    shell::AppData = shell::TAppData{};
    shell::Application.SetTitle("");
    shell::WiFiManagerSlot().reset();
    shell::WpsManagerSlot().reset();
    shell::DialerSlot() = nullptr;
    Secrets::Clear();
    TraceLog::SetEnabled(false);
}

SimWizard::SimWizard(const std::string& world_json) {
    ResetGlobals();
    pc.LoadWorld(world_json);
    pc.Install();
    ui::InstallHost(&host);
    TraceLog::AddSink(&trace);
    TraceLog::SetEnabled(true);
}

SimWizard::~SimWizard() {
    main.reset();
    TraceLog::RemoveSink(&trace);
    TraceLog::SetEnabled(false);
    ui::InstallHost(nullptr);
    ResetGlobals();
    InstallPc(Pc{});
}

void SimWizard::Start() {
    main = std::make_unique<shell::TFormWZ>();
    main->CSGO.SetEnabled(true);
    main->FormCreate();
}

void SimWizard::Advance(std::uint64_t ms) { pc.VirtualLoop()->AdvanceBy(ms); }

bool SimWizard::Terminated() const { return shell::Application.Terminated(); }

std::string SimWizard::ActivePage() const {
    auto* m = wizard::FrameManager();
    return m ? m->ActivePageName() : std::string();
}

}  // namespace wiz::test
