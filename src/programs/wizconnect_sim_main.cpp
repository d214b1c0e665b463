// wizconnect_sim.exe: the wizard on the simulated PC named by
// WIZCONNECT_WORLD (a world file, or "default" for the built-in one), with
// real windows and real time. For demos, the page gallery and end-to-end runs.
//   WIZCONNECT_AUTOPILOT=1         the automatic user walks the road;
//   WIZCONNECT_SCRIPT=<file>       a user script takes over from it where it says;
//   WIZCONNECT_TRANSCRIPT=<file>   its transcript goes there.
// WIZCONNECT_SCREENSHOTS names a folder that receives a picture of the main
// window each time a page is shown.
#include "win32/platform/windows_api.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/program.h"
#include "autouser/automatic_user.h"
#include "base/text.h"
#include "page_screenshots.h"
#include "platform/pc.h"
#include "program_support.h"
#include "shell/session.h"
#include "sim/sim_pc.h"
#include "ui/ui_host.h"
#include "win32/platform/wide_text.h"
#include "win32/platform/win_instance.h"
#include "win32/ui/win32_host.h"
#include "win32/win_loop.h"

namespace wiz {
namespace {

using programs::EnvVar;
using programs::PageScreenshots;
using programs::ReadTextFile;

std::string ReadWorld(const std::string& world) {
    if (SameText(world, "default")) return sim::SimPc::DefaultWorldText();
    return ReadTextFile(world, "world file");
}

int Run() {
    std::string world;
    if (!EnvVar(L"WIZCONNECT_WORLD", &world))
        throw std::runtime_error("WIZCONNECT_WORLD names no world file (\"default\" for the built-in one)");
    win32::Win32Loop own_loop;
    win32::Win32Loop* loop = &own_loop;
    auto sim_pc = std::make_unique<sim::SimPc>(loop);
    std::string world_text = ReadWorld(world);
    if (SameText(world, "default")) sim_pc->LoadWorld(world_text);
    else sim_pc->LoadWorldFile(world);
    // Parameters given to the program replace the world's.
    std::vector<std::string> params = programs::CommandLineParameters();
    if (!params.empty()) sim_pc->os.arguments = params;
    sim_pc->Install();
    // A second start on a simulated PC ("wizconnect_sim.exe -Q") reaches this one.
    win32::WinInstanceChannel sim_instance(*loop, L"Pellbox.THD.wizconnect.simulated");
    Pc pc = ThePc();
    pc.instance = &sim_instance;
    InstallPc(pc);

    win32::Win32Host host(loop);
    ui::InstallHost(&host);
    struct Uninstall {
        ~Uninstall() { ui::InstallHost(nullptr); }
    } uninstall;
    // The run's state; it ends after the automatic user and the screenshots,
    // while the UI host and the PC are still there.
    shell::Session session;
    std::unique_ptr<PageScreenshots> shots;
    std::string folder;
    if (EnvVar(L"WIZCONNECT_SCREENSHOTS", &folder)) shots = std::make_unique<PageScreenshots>(host, folder);
    // The automatic user watches through the host installed above.
    std::unique_ptr<std::ostream> transcript;
    std::unique_ptr<autouser::AutomaticUser> user;
    std::string flag, transcript_path, script_path;
    if (EnvVar(L"WIZCONNECT_AUTOPILOT", &flag) && flag == "1") {
        autouser::Script script;
        if (EnvVar(L"WIZCONNECT_SCRIPT", &script_path))
            script = autouser::ParseScript(ReadTextFile(script_path, "script"));
        if (EnvVar(L"WIZCONNECT_TRANSCRIPT", &transcript_path))
            transcript = std::make_unique<std::ofstream>(win32::Wide(transcript_path).c_str(), std::ios::binary);
        else transcript = std::make_unique<std::ostringstream>();
        user = autouser::AttachAutomaticUser(*sim_pc, *transcript, false, world_text, std::move(script));
    }

    int code = app::RunWizconnect();
    if (user) user->ProgramEnded(code);
    return code;
}

}  // namespace
}  // namespace wiz

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return wiz::programs::RunWithErrorNote(wiz::Run); }
