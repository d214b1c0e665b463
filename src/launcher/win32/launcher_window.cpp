#include "launcher_window.h"

#include <algorithm>
#include <vector>

#include "launcher_system.h"

namespace wiz::launcher {

const wchar_t kLauncherClass[] = L"PellboxBoxChooser";

namespace {

struct Zone {
    int id;
    int left, top, width, height;
    const wchar_t* text;
};

constexpr Zone kZones[] = {
    {kZoneNetGearId, 296, 142, 223, 133, L"Installer"},  // ZoneNetGear
    {kZoneQuitId, 449, 313, 120, 27, L"Quitter"},        // ZoneQuit
};

// Pixels of this colour in the mask lie outside the window (BGR in a
// 32-bit DIB row: fuchsia FF00FF).
constexpr DWORD kMaskColour = 0x00FF00FF;

struct State {
    HDC skin_dc = nullptr;
    HBITMAP skin = nullptr;
    HGDIOBJ old_bitmap = nullptr;
} g;

// The window's outline: the runs of the mask's rows that are not fuchsia,
// rows with the same runs joined into one rectangle.
HRGN RegionFromMask(HINSTANCE instance) {
    HBITMAP mask = static_cast<HBITMAP>(
        LoadImageW(instance, L"LauncherShaper", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!mask) return nullptr;
    BITMAP info = {};
    GetObjectW(mask, sizeof info, &info);
    const int w = info.bmWidth, h = info.bmHeight;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;  // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<std::size_t>(w) * h);
    HDC screen = GetDC(nullptr);
    int rows = GetDIBits(screen, mask, 0, h, pixels.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    DeleteObject(mask);
    if (rows != h) return nullptr;

    std::vector<RECT> rects;
    std::size_t row_start = 0, previous_start = 0;
    for (int y = 0; y < h; ++y) {
        row_start = rects.size();
        const DWORD* row = &pixels[static_cast<std::size_t>(y) * w];
        for (int x = 0; x < w;) {
            while (x < w && (row[x] & 0xFFFFFF) == kMaskColour) ++x;
            int start = x;
            while (x < w && (row[x] & 0xFFFFFF) != kMaskColour) ++x;
            if (x > start) rects.push_back(RECT{start, y, x, y + 1});
        }
        // The same runs as the row above: grow those rectangles instead.
        std::size_t count = rects.size() - row_start;
        bool same = y > 0 && count == row_start - previous_start;
        for (std::size_t i = 0; same && i < count; ++i)
            same = rects[previous_start + i].left == rects[row_start + i].left &&
                   rects[previous_start + i].right == rects[row_start + i].right;
        if (same) {
            for (std::size_t i = 0; i < count; ++i) rects[previous_start + i].bottom = y + 1;
            rects.resize(row_start);
        } else {
            previous_start = row_start;
        }
    }
    if (rects.empty()) return nullptr;
    std::vector<char> buf(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(buf.data());
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(rects.size());
    data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
    data->rdh.rcBound = RECT{0, 0, w, h};
    std::copy(rects.begin(), rects.end(), reinterpret_cast<RECT*>(data->Buffer));
    return ExtCreateRegion(nullptr, static_cast<DWORD>(buf.size()), data);
}

const Zone* ZoneOf(int id) {
    for (const Zone& z : kZones)
        if (z.id == id) return &z;
    return nullptr;
}

bool IsZone(HWND window, HWND child) {
    for (const Zone& z : kZones)
        if (GetDlgItem(window, z.id) == child) return true;
    return false;
}

// Starts the installer the INI file names (when there is one), then ends.
void ZoneNetGearClick(HWND window) {
    Win32Files files;
    KitPlan plan = PlanKitClick(Utf8(ProgramPath()), files);
    if (plan.outcome == KitOutcome::Start) ShellOpen(plan.program, plan.parameters, plan.working_folder, SW_SHOWNORMAL);
    Trace(plan.trace);
    DestroyWindow(window);
}

void ZoneQuitClick(HWND window) {
    DestroyWindow(window);
}

void Paint(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (g.skin_dc) BitBlt(dc, 0, 0, kWindowWidth, kWindowHeight, g.skin_dc, 0, 0, SRCCOPY);
    EndPaint(window, &ps);
}

// A zone shows the skin under it, nothing more.
void DrawZone(const DRAWITEMSTRUCT& item) {
    const Zone* zone = ZoneOf(static_cast<int>(item.CtlID));
    if (!zone || !g.skin_dc) return;
    const RECT& r = item.rcItem;
    BitBlt(item.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, g.skin_dc, zone->left + r.left,
           zone->top + r.top, SRCCOPY);
}

bool Build(HWND window) {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    g.skin = static_cast<HBITMAP>(LoadImageW(instance, L"LauncherSkin", IMAGE_BITMAP, 0, 0, 0));
    if (!g.skin) return false;
    g.skin_dc = CreateCompatibleDC(nullptr);
    g.old_bitmap = SelectObject(g.skin_dc, g.skin);
    if (HRGN outline = RegionFromMask(instance)) SetWindowRgn(window, outline, FALSE);  // the window owns it now
    for (const Zone& z : kZones) {
        CreateWindowExW(0, L"BUTTON", z.text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, z.left, z.top, z.width, z.height,
                        window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(z.id)), instance, nullptr);
    }
    return true;
}

void Release() {
    if (g.skin_dc) {
        SelectObject(g.skin_dc, g.old_bitmap);
        DeleteDC(g.skin_dc);
    }
    if (g.skin) DeleteObject(g.skin);
    g = State{};
}

LRESULT CALLBACK LauncherProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
        case WM_CREATE:
            return Build(window) ? 0 : -1;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_DRAWITEM:
            DrawZone(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
            return TRUE;
        case WM_SETCURSOR:
            if (IsZone(window, reinterpret_cast<HWND>(wp))) {
                SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
                return TRUE;
            }
            break;
        case WM_COMMAND:
            if (HIWORD(wp) == BN_CLICKED && LOWORD(wp) == kZoneNetGearId) ZoneNetGearClick(window);
            if (HIWORD(wp) == BN_CLICKED && LOWORD(wp) == kZoneQuitId) ZoneQuitClick(window);
            return 0;
        case WM_DESTROY:
            Release();
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wp, lp);
}

}  // namespace

HWND CreateLauncherWindow(HINSTANCE instance, const wchar_t* title) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &LauncherProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    wc.lpszClassName = kLauncherClass;
    if (!RegisterClassExW(&wc)) return nullptr;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - kWindowWidth) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - kWindowHeight) / 2;
    HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_APPWINDOW, kLauncherClass, title, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX,
                                  x, y, kWindowWidth, kWindowHeight, nullptr, nullptr, instance, nullptr);
    if (!window) return nullptr;
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    return window;
}

}  // namespace wiz::launcher
