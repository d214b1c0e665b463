#include "support/sim_wizard.h"

#include "shell/app_data.h"
#include "shell/application.h"
#include "box/box_status_reader.h"
#include "netconfig/network_setup.h"
#include "shell/form_dialer.h"
#include "shell/main_window_links.h"
#include "wifi_impl/force_ndis_latch.h"
#include "wifi/profile.h"
#include "wifi/wifi_manager.h"
#include "wps/wps_manager.h"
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

void ResetGlobals() {
    shell::AppData() = shell::TAppData{};
    shell::Application.SetTitle("");
    wifi::WiFiManagerSlot().Reset();
    wifi::ResetForceNDISLatch();
    wifi::Profile() = wifi::TProfile{};
    wps::WpsManagerSlot().Reset();
    box::BoxStatusReaderSlot().Reset();
    wifi::WiFiManagerFactory::Install(nullptr);
    wps::WpsManagerFactory::Install(nullptr);
    box::BoxStatusReaderFactory::Install(nullptr);
    netconfig::NetworkSetupFactory::Install(nullptr);
    shell::DialerSlot() = nullptr;
    shell::SetMainWindow({});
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
    main = std::make_unique<app::TFormWZ>();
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
