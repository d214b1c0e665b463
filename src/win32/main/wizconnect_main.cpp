// wizconnect.exe: the wizard on the real PC, or, when WIZCONNECT_WORLD names a
// world file ("default" for the built-in one), on the simulated PC with real
// windows and real time. On the simulated PC:
//   WIZCONNECT_AUTOPILOT=1         the automatic user walks the road;
//   WIZCONNECT_SCRIPT=<file>       a user script takes over from it where it says;
//   WIZCONNECT_TRANSCRIPT=<file>   its transcript goes there.
// WIZCONNECT_SCREENSHOTS names a folder that receives a picture of the main
// window each time a page is shown.
#include "win32/platform/windows_api.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/loop_scope.h"
#include "base/text.h"
#include "platform/pc.h"
#include "shell/program.h"
#include "sim/sim_pc.h"
#include "sim/user/automatic_user.h"
#include "ui/ui_host.h"
#include "win32/platform/wide_text.h"
#include "win32/platform/win_instance.h"
#include "win32/ui/win32_host.h"
#include "win32/win_loop.h"
#include "win32/win_pc.h"
#include "wizard/frame_manager.h"

namespace wiz {
namespace {

bool EnvVar(const wchar_t* name, std::string* value) {
    DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
    if (n == 0) return false;
    std::wstring buf(n, L'\0');
    DWORD got = GetEnvironmentVariableW(name, buf.data(), n);
    buf.resize(got < n ? got : 0);
    *value = win32::Utf8(buf);
    return !value->empty();
}

// The command-line parameters after the program's name.
std::vector<std::string> CommandLineParameters() {
    std::vector<std::string> out;
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return out;
    for (int i = 1; i < argc; ++i) out.push_back(win32::Utf8(argv[i]));
    LocalFree(argv);
    return out;
}

// Saves a picture of the main window for every page shown, once the page has
// settled (the next turn of the loop): <folder>\<NN>-<page name>.bmp.
class PageScreenshots : public ui::UiObserver {
public:
    PageScreenshots(ui::UiHost& host, std::string folder) : host_(host), folder_(std::move(folder)) {
        CreateDirectoryW(win32::Wide(folder_).c_str(), nullptr);
        ui::AddObserver(this);
    }
    ~PageScreenshots() override { ui::RemoveObserver(this); }

    void OnFormShown(ui::Form& form, bool) override {
        wizard::TFm_Frame_Manager* manager = wizard::FrameManager();
        if (hooked_ || !manager || manager->MasterForm() != &form) return;
        hooked_ = true;
        main_ = &form;
        page_link_ = manager->OnPageShown.Connect([this](const std::string& page) { Schedule(page); });
        Schedule(manager->ActivePageName());
    }

private:
    void Schedule(const std::string& page) {
        if (page.empty()) return;
        int n = ++count_;
        token_.Post(Loop(), [this, n, page] {
            if (!main_ || !wizard::FrameManager()) return;
            char prefix[16];
            std::snprintf(prefix, sizeof prefix, "%02d-", n);
            host_.SaveScreenshot(*main_, folder_ + "\\" + prefix + page + ".bmp");
        });
    }

    ui::UiHost& host_;
    std::string folder_;
    bool hooked_ = false;
    ui::Form* main_ = nullptr;
    int count_ = 0;
    Connection page_link_;
    LoopToken token_;  // a picture not taken yet is dropped with this object
};

// The short note left when the program stops on an error nobody caught.
void WriteErrorNote(const std::string& what) {
    wchar_t dir[MAX_PATH + 1] = {};
    DWORD n = GetTempPathW(MAX_PATH, dir);
    std::wstring path = std::wstring(n > 0 && n <= MAX_PATH ? dir : L".\\") + L"wizconnect-error.txt";
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    std::string text = "wizconnect stopped on an error: " + what + "\r\n";
    DWORD done = 0;
    WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &done, nullptr);
    CloseHandle(f);
}

std::string ReadTextFile(const std::string& path, const char* what) {
    std::ifstream in(win32::Wide(path).c_str(), std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read the ") + what + " " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ReadWorld(const std::string& world) {
    if (SameText(world, "default")) return sim::SimPc::DefaultWorldText();
    return ReadTextFile(world, "world file");
}

int Run() {
    std::unique_ptr<win32::Win32Loop> own_loop;
    std::unique_ptr<sim::SimPc> sim_pc;
    std::unique_ptr<win32::WinPc> win_pc;
    std::unique_ptr<win32::WinInstanceChannel> sim_instance;
    win32::Win32Loop* loop = nullptr;
    std::string world, world_text;
    if (EnvVar(L"WIZCONNECT_WORLD", &world)) {
        own_loop = std::make_unique<win32::Win32Loop>();
        loop = own_loop.get();
        sim_pc = std::make_unique<sim::SimPc>(loop);
        world_text = ReadWorld(world);
        if (SameText(world, "default")) sim_pc->LoadWorld(world_text);
        else sim_pc->LoadWorldFile(world);
        // Parameters given to the program replace the world's.
        std::vector<std::string> params = CommandLineParameters();
        if (!params.empty()) sim_pc->os.arguments = params;
        sim_pc->Install();
        // A second start on a simulated PC ("wizconnect.exe -Q") reaches this one.
        sim_instance = std::make_unique<win32::WinInstanceChannel>(*loop, L"Pellbox.THD.wizconnect.simulated");
        Pc pc = ThePc();
        pc.instance = sim_instance.get();
        InstallPc(pc);
    } else {
        win_pc = std::make_unique<win32::WinPc>();
        loop = &win_pc->loop;
        win_pc->Install();
    }

    win32::Win32Host host(loop);
    ui::InstallHost(&host);
    std::unique_ptr<PageScreenshots> shots;
    std::string folder;
    if (EnvVar(L"WIZCONNECT_SCREENSHOTS", &folder)) shots = std::make_unique<PageScreenshots>(host, folder);
    // The automatic user watches through the host installed above.
    std::unique_ptr<std::ostream> transcript;
    std::unique_ptr<sim::user::AutomaticUser> user;
    std::string flag, transcript_path, script_path;
    if (sim_pc && EnvVar(L"WIZCONNECT_AUTOPILOT", &flag) && flag == "1") {
        sim::user::Script script;
        if (EnvVar(L"WIZCONNECT_SCRIPT", &script_path))
            script = sim::user::ParseScript(ReadTextFile(script_path, "script"));
        if (EnvVar(L"WIZCONNECT_TRANSCRIPT", &transcript_path))
            transcript = std::make_unique<std::ofstream>(win32::Wide(transcript_path).c_str(), std::ios::binary);
        else
            transcript = std::make_unique<std::ostringstream>();
        user = sim::user::AttachAutomaticUser(*sim_pc, *transcript, false, world_text, std::move(script));
    }

    struct Uninstall {
        std::unique_ptr<sim::user::AutomaticUser>& user;
        std::unique_ptr<PageScreenshots>& shots;
        ~Uninstall() {
            user.reset();
            shots.reset();
            ui::InstallHost(nullptr);
        }
    } uninstall{user, shots};
    int code = shell::RunWizconnect();
    if (user) user->ProgramEnded(code);
    return code;
}

}  // namespace
}  // namespace wiz

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        return wiz::Run();
    } catch (const std::exception& e) {
        wiz::WriteErrorNote(e.what());
    } catch (...) {
        wiz::WriteErrorNote("unknown error");
    }
    return 1;
}
