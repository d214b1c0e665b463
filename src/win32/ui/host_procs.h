#pragma once
// The window procedures of the host's windows (used by the host's files only).
#include "win32/platform/windows_api.h"

namespace wiz::win32 {

class Win32Host;
struct ControlWindow;

inline constexpr wchar_t kFormClass[] = L"WizConnectForm";
inline constexpr wchar_t kPanelClass[] = L"WizConnectPanel";
inline constexpr wchar_t kBevelClass[] = L"WizConnectBevel";
inline constexpr wchar_t kAppClass[] = L"WizConnectApp";

struct HostProcs {
    static LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK ContainerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    // The application's own window (no model control).
    static LRESULT CALLBACK AppProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    // The host the windows report to (one per program).
    static Win32Host* host;

private:
    // The host's own window classes: the record comes with WM_NCCREATE and
    // goes with WM_NCDESTROY; in between `handler` has the messages.
    using Handler = LRESULT (Win32Host::*)(ControlWindow&, UINT, WPARAM, LPARAM);
    static LRESULT Hosted(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, Handler handler);
};

}  // namespace wiz::win32
