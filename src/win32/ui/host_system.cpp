// What the host asks of the system beyond drawing: the application's window
// and the taskbar button, glass, the installed fonts, pictures of the screen.
#include "win32/platform/wide_text.h"
#include "win32/ui/bmp_file.h"
#include "win32/ui/host_procs.h"
#include "win32/ui/win32_host.h"

namespace wiz::win32 {

namespace {

struct Margins {
    int left, right, top, bottom;
};
using DwmIsCompositionEnabledFn = HRESULT(WINAPI*)(BOOL*);
using DwmExtendFrameFn = HRESULT(WINAPI*)(HWND, const Margins*);
using SetLayeredAttributesFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

int CALLBACK FontFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM lp) {
    *reinterpret_cast<bool*>(lp) = true;
    return 0;
}

template <class F>
F Proc(HMODULE module, const char* name) {
    return module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace

HWND Win32Host::EnsureApplicationWindow() {
    if (app_window_) return app_window_;
    HostProcs::host = this;
    // No size, at the screen's centre: nothing of it shows, its button and
    // the minimising animation go there.
    int x = GetSystemMetrics(SM_CXSCREEN) / 2, y = GetSystemMetrics(SM_CYSCREEN) / 2;
    app_window_ =
        CreateWindowExW(0, kAppClass, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS, x, y,
                        0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return app_window_;
}

void Win32Host::ShowApplicationWindow(bool show) {
    if (!app_window_) return;
    if (!show) {
        ShowWindow(app_window_, SW_HIDE);
        return;
    }
    std::wstring title = Wide(ui::ApplicationTitle());
    if (title.empty()) {
        // No title given: the program's name, as the system names it.
        wchar_t path[MAX_PATH + 1] = {};
        std::wstring file(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
        file = file.substr(file.find_last_of(L"\\/") + 1);
        title = file.substr(0, file.rfind(L'.'));
    }
    SetWindowTextW(app_window_, title.c_str());
    if (!IsWindowVisible(app_window_)) ShowWindow(app_window_, SW_SHOWNA);
}

void Win32Host::UseOwnTaskbarButton(ui::Form& form) {
    own_button_form_ = &form;
    if (HWND h = WindowOf(&form)) TakeTaskbarButton(h);
}

void Win32Host::TakeTaskbarButton(HWND h) {
    // The application's window gives up its button: hidden while its style
    // changes, so that the taskbar sees the change when it shows again.
    if (HWND app = EnsureApplicationWindow()) {
        bool shown = IsWindowVisible(app) != FALSE;
        if (shown) ShowWindow(app, SW_HIDE);
        LONG_PTR app_ex = GetWindowLongPtrW(app, GWL_EXSTYLE);
        SetWindowLongPtrW(app, GWL_EXSTYLE, (app_ex | WS_EX_TOOLWINDOW) & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW));
        if (shown) ShowWindow(app, SW_SHOWNA);
    }
    LONG_PTR ex = GetWindowLongPtrW(h, GWL_EXSTYLE);
    SetWindowLongPtrW(h, GWL_EXSTYLE, (ex | WS_EX_APPWINDOW) & ~static_cast<LONG_PTR>(WS_EX_TOOLWINDOW));
}

bool Win32Host::ExtendGlass(ui::Form& form, ui::Color color) {
    HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
    if (!dwm) return false;
    auto enabled = Proc<DwmIsCompositionEnabledFn>(dwm, "DwmIsCompositionEnabled");
    BOOL on = FALSE;
    bool glass = enabled && SUCCEEDED(enabled(&on)) && on;
    FreeLibrary(dwm);
    if (!glass) return false;
    // The glass goes on when the form's window is made (made now, before
    // the pages exist, the pages would not show).
    glass_form_ = &form;
    glass_color_ = color;
    if (HWND h = WindowOf(&form)) return PutGlass(h, color);
    return true;
}

bool Win32Host::PutGlass(HWND h, ui::Color color) {
    HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
    if (!dwm) return false;
    auto extend = Proc<DwmExtendFrameFn>(dwm, "DwmExtendFrameIntoClientArea");
    auto layered = Proc<SetLayeredAttributesFn>(GetModuleHandleW(L"user32.dll"), "SetLayeredWindowAttributes");
    bool done = false;
    if (extend && layered) {
        SetWindowLongPtrW(h, GWL_EXSTYLE, GetWindowLongPtrW(h, GWL_EXSTYLE) | WS_EX_LAYERED);
        layered(h, ToColorRef(color), 0, LWA_COLORKEY);
        Margins all{-1, -1, -1, -1};
        done = SUCCEEDED(extend(h, &all));
    }
    FreeLibrary(dwm);
    return done;
}

bool Win32Host::FontAvailable(const std::string& name) {
    std::wstring face = Wide(name);
    if (face.empty() || face.size() >= LF_FACESIZE) return false;
    LOGFONTW lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    wcscpy(lf.lfFaceName, face.c_str());
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &lf, &FontFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

bool Win32Host::SaveScreenshot(ui::Form& form, const std::string& path) {
    HWND h = WindowOf(&form);
    if (!h || !IsWindowVisible(h)) return false;
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT wr;
    GetWindowRect(h, &wr);
    int w = wr.right - wr.left, ht = wr.bottom - wr.top;
    if (w <= 0 || ht <= 0) return false;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = ht;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC wdc = GetWindowDC(h);
    HDC mem = CreateCompatibleDC(wdc);
    HBITMAP bmp = CreateDIBSection(wdc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (mem && bmp && bits) {
        HGDIOBJ old = SelectObject(mem, bmp);
        BitBlt(mem, 0, 0, w, ht, wdc, 0, 0, SRCCOPY);
        // Outside the window's shape: the mask colour.
        HRGN shape = CreateRectRgn(0, 0, 0, 0);
        if (GetWindowRgn(h, shape) != ERROR) {
            HRGN outside = CreateRectRgn(0, 0, w, ht);
            CombineRgn(outside, outside, shape, RGN_DIFF);
            HBRUSH fuchsia = CreateSolidBrush(RGB(0xFF, 0x00, 0xFF));
            FillRgn(mem, outside, fuchsia);
            DeleteObject(fuchsia);
            DeleteObject(outside);
        }
        DeleteObject(shape);
        GdiFlush();
        SelectObject(mem, old);
        ok = WriteBmp24(path, w, ht, bits);
    }
    if (bmp) DeleteObject(bmp);
    if (mem) DeleteDC(mem);
    ReleaseDC(h, wdc);
    return ok;
}

}  // namespace wiz::win32
