// The taskbar button of wizconnect.exe on the real PC, run once as each
// Windows version (Wine's version of a program, set for a copy of it under
// its own name): before Vista the application's own window holds the button,
// captioned with the application title, and owns the main window; from Vista
// on the main window holds it and the application's window is a tool window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/platform/wide_text.h"
#include "win32/platform/windows_api.h"
#include "win_test_support.h"
#include "win_ui_support.h"

namespace wiz::win32::test {
namespace {

constexpr char kMainTitle[] = "Configuration de la connexion";
constexpr char kApplicationTitle[] = "Configuration WiFi Pellbox";
// Bounded wait for the main window: this many turns of 100 ms.
constexpr int kWaitTurns = 300;

struct TopWindow {
    HWND hwnd;
    std::string title;
    bool visible;
    LONG_PTR ex_style;
    HWND owner;
};

struct Collect {
    DWORD pid;
    std::vector<TopWindow>* out;
};

BOOL CALLBACK CollectTopWindow(HWND h, LPARAM lp) {
    auto* c = reinterpret_cast<Collect*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid == c->pid)
        c->out->push_back(
            {h, WindowText(h), IsWindowVisible(h) != FALSE, GetWindowLongPtrW(h, GWL_EXSTYLE), GetWindow(h, GW_OWNER)});
    return TRUE;
}

std::vector<TopWindow> TopWindowsOf(DWORD pid) {
    std::vector<TopWindow> out;
    Collect c{pid, &out};
    EnumWindows(&CollectTopWindow, reinterpret_cast<LPARAM>(&c));
    return out;
}

// The shell's rule: a visible top-level window has a taskbar button when it is
// an application window, or when it has no owner and is not a tool window.
bool HasButton(const TopWindow& w) {
    if (!w.visible) return false;
    if (w.ex_style & WS_EX_APPWINDOW) return true;
    return !w.owner && !(w.ex_style & WS_EX_TOOLWINDOW);
}

const TopWindow* Titled(const std::vector<TopWindow>& windows, const std::string& title) {
    for (const TopWindow& w : windows)
        if (w.visible && w.title == title) return &w;
    return nullptr;
}

// HKCU\Software\Wine\AppDefaults\<exe>: Version, removed afterwards.
class WineVersionFor {
public:
    WineVersionFor(const std::string& exe, const std::string& version)
        : path_(L"Software\\Wine\\AppDefaults\\" + Wide(exe)) {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return;
        std::wstring v = Wide(version);
        ok_ = RegSetValueExW(key, L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(v.c_str()),
                             static_cast<DWORD>((v.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
        RegCloseKey(key);
    }
    ~WineVersionFor() { RegDeleteKeyW(HKEY_CURRENT_USER, path_.c_str()); }
    bool Ok() const { return ok_; }

private:
    std::wstring path_;
    bool ok_ = false;
};

TEST(TaskbarButton, ApplicationWindowBeforeVistaMainWindowFromVistaOn) {
    struct Case {
        const char* version;  // as Wine names it
        bool main_window;     // the main window holds the button
    } cases[] = {
        {"winxp", false},
        {"vista", true},
        {"win7", true},
    };
    ScratchFolder dir("taskbar");
    const std::wstring source = Wide(ProgramFolder() + "\\wizconnect.exe");
    ASSERT_NE(GetFileAttributesW(source.c_str()), INVALID_FILE_ATTRIBUTES) << "no wizconnect.exe beside win_tests.exe";
    // The real PC, not a simulated one.
    SetEnvironmentVariableW(L"WIZCONNECT_WORLD", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string name = std::string("wiz_taskbar_") + c.version + ".exe";
        const std::wstring exe = Wide(dir / name);
        ASSERT_TRUE(CopyFileW(source.c_str(), exe.c_str(), FALSE));
        WineVersionFor version(name, c.version);
        ASSERT_TRUE(version.Ok());

        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi = {};
        std::wstring command = L"\"" + exe + L"\"";
        ASSERT_TRUE(CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   Wide(dir.Path()).c_str(), &si, &pi));
        std::vector<TopWindow> windows;
        bool ended = false;
        for (int turn = 0; turn < kWaitTurns && !Titled(windows, kMainTitle); ++turn) {
            if (WaitForSingleObject(pi.hProcess, 100) == WAIT_OBJECT_0) {
                ended = true;
                break;
            }
            windows = TopWindowsOf(pi.dwProcessId);
        }
        TerminateProcess(pi.hProcess, 0);
        WaitForSingleObject(pi.hProcess, 10000);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        ASSERT_FALSE(ended) << "the program ended before its main window showed";
        const TopWindow* main = Titled(windows, kMainTitle);
        ASSERT_NE(main, nullptr) << "no main window within 30 s";

        std::vector<const TopWindow*> buttons;
        for (const TopWindow& w : windows)
            if (HasButton(w)) buttons.push_back(&w);
        ASSERT_EQ(buttons.size(), 1u) << "one taskbar button";
        EXPECT_EQ(buttons[0]->title, c.main_window ? kMainTitle : kApplicationTitle);
        // The application's window: captioned with the application title, owner of the main window.
        const TopWindow* app = nullptr;
        for (const TopWindow& w : windows)
            if (w.hwnd == main->owner) app = &w;
        ASSERT_NE(app, nullptr) << "the main window has no owner of its process";
        EXPECT_EQ(app->title, kApplicationTitle);
        EXPECT_EQ((app->ex_style & WS_EX_TOOLWINDOW) != 0, c.main_window);
        EXPECT_EQ((main->ex_style & WS_EX_APPWINDOW) != 0, c.main_window);
    }
}

}  // namespace
}  // namespace wiz::win32::test
