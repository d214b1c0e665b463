// boxchooser.exe: a shaped window that offers the installation kit. A click
// on the kit's zone starts the installer named in the INI file beside the
// program (core/launch_plan.h), a click on the quit zone ends it. One copy runs
// at a time: a second start brings the first to the front and ends.
#include <windows.h>

#include "launcher_window.h"

namespace {

const wchar_t kTitle[] = L"Pellbox S\u00e9lecteur";
const wchar_t kInstanceName[] = L"Pellbox.THD.boxchooser.instance";

// Brings the running copy's window to the front; it may still be making
// its window, so it is looked for during at most two seconds.
void BringForwardRunningCopy() {
    for (int i = 0; i < 20; ++i) {
        if (HWND running = FindWindowW(wiz::launcher::kLauncherClass, nullptr)) {
            if (IsIconic(running)) ShowWindow(running, SW_RESTORE);
            SetForegroundWindow(running);
            return;
        }
        Sleep(100);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    HANDLE single = CreateMutexW(nullptr, FALSE, kInstanceName);
    if (single && GetLastError() == ERROR_ALREADY_EXISTS) {
        BringForwardRunningCopy();
        CloseHandle(single);
        return 0;
    }
    if (!wiz::launcher::CreateLauncherWindow(instance, kTitle)) return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (single) CloseHandle(single);
    return static_cast<int>(msg.wParam);
}
