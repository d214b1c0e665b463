// wizconnect.exe: the wizard on the real PC.
#include "win32/platform/windows_api.h"

#include "app/program.h"
#include "program_support.h"
#include "shell/session.h"
#include "ui/ui_host.h"
#include "win32/ui/win32_host.h"
#include "win32/win_pc.h"

namespace wiz {
namespace {

int Run() {
    win32::WinPc pc;
    pc.Install();
    win32::Win32Host host(&pc.loop);
    ui::InstallHost(&host);
    struct Uninstall {
        ~Uninstall() { ui::InstallHost(nullptr); }
    } uninstall;
    // The run's state; it ends while the UI host and the PC are still there.
    shell::Session session;
    return app::RunWizconnect();
}

}  // namespace
}  // namespace wiz

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return wiz::programs::RunWithErrorNote(wiz::Run); }
