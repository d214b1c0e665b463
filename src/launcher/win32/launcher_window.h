#pragma once
// boxchooser's window: borderless, always on top, 653 by 484, centred, its
// outline and picture from the mask and skin bitmaps. Two click zones with
// the hand cursor, each a child button drawn as the skin under it, whose
// text names it for a screen reader or an automatic user:
//   the kit zone (id 101, "Installer"): starts the installer of the INI file,
//   then ends the launcher; the quit zone (id 102, "Quitter"): ends it.
#include <windows.h>

namespace wiz::launcher {

constexpr int kWindowWidth = 653;
constexpr int kWindowHeight = 484;
constexpr int kZoneNetGearId = 101;
constexpr int kZoneQuitId = 102;

// The window class a second start looks for.
extern const wchar_t kLauncherClass[];

// Creates and shows the window; null when it cannot be made.
HWND CreateLauncherWindow(HINSTANCE instance, const wchar_t* title);

}  // namespace wiz::launcher
