// Making, placing and updating the windows of the model's controls.
#include <algorithm>

#include "ui/animated_bitmap.h"
#include "ui/edit.h"
#include "ui/list_box.h"
#include "win32/platform/wide_text.h"
#include "win32/ui/control_layout.h"
#include "win32/ui/dib_image.h"
#include "win32/ui/host_procs.h"
#include "win32/ui/win32_host.h"
#include "win32/ui/window_region.h"

#include <commctrl.h>

namespace wiz::win32 {

namespace {

constexpr std::uint32_t kMaskColor = 0xFF00FF;

bool IsStandard(ui::Kind k) {
    switch (k) {
        case ui::Kind::Form:
        case ui::Kind::Panel:
        case ui::Kind::Frame:
        case ui::Kind::PageControl:
        case ui::Kind::TabSheet:
        case ui::Kind::Bevel: return false;
        default: return true;
    }
}

struct WindowKind {
    const wchar_t* cls;
    DWORD style;
    DWORD ex_style;
};

WindowKind KindOf(const ui::Control& c) {
    switch (c.GetKind()) {
        case ui::Kind::Panel:
        case ui::Kind::Frame:
        case ui::Kind::PageControl:
        case ui::Kind::TabSheet: return {kPanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        case ui::Kind::Bevel: return {kBevelClass, 0, 0};
        case ui::Kind::Label:
        case ui::Kind::HtmlLabel:
        case ui::Kind::Picture:
        case ui::Kind::AnimatedBitmap: return {L"STATIC", SS_OWNERDRAW | SS_NOTIFY, 0};
        case ui::Kind::Edit: return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case ui::Kind::ListBox:
            return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | WS_VSCROLL, WS_EX_CLIENTEDGE};
        case ui::Kind::GlassButton: return {L"BUTTON", BS_OWNERDRAW, 0};
        case ui::Kind::GroupBox: return {L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        case ui::Kind::ProgressBar: return {PROGRESS_CLASSW, PBS_SMOOTH, 0};
        case ui::Kind::Form: break;
    }
    return {kPanelClass, 0, 0};
}

// A bevel shows only its frame: the window is a one-pixel ring.
void RingRegion(HWND hwnd, int w, int h) {
    HRGN outer = CreateRectRgn(0, 0, w, h);
    if (w > 2 && h > 2) {
        HRGN inner = CreateRectRgn(1, 1, w - 1, h - 1);
        CombineRgn(outer, outer, inner, RGN_DIFF);
        DeleteObject(inner);
    }
    SetWindowRgn(hwnd, outer, TRUE);
}

}  // namespace

Win32Host* HostProcs::host = nullptr;

void Win32Host::RegisterClasses() {
    HINSTANCE inst = GetModuleHandleW(nullptr);
    struct {
        const wchar_t* name;
        WNDPROC proc;
        UINT style;
    } classes[] = {
        {kFormClass, &HostProcs::FormProc, CS_DBLCLKS},
        {kPanelClass, &HostProcs::ContainerProc, CS_DBLCLKS},
        {kBevelClass, &HostProcs::ContainerProc, 0},
        {kAppClass, &HostProcs::AppProc, 0},
    };
    for (auto& k : classes) {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.style = k.style;
        wc.lpfnWndProc = k.proc;
        wc.hInstance = inst;
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.lpszClassName = k.name;
        if (k.name == kFormClass || k.name == kAppClass) wc.hIcon = LoadIconW(inst, MAKEINTRESOURCEW(1));
        RegisterClassExW(&wc);  // a second host finds the classes registered
    }
}

bool Win32Host::WantsWindow(const ui::Control& c) const {
    if (c.GetKind() == ui::Kind::Form) return true;
    const ui::Control* parent = c.Parent();
    if (!parent || !WindowOf(parent)) return false;
    // The pages of hidden tabs get their windows when their tab first shows.
    return !(parent->GetKind() == ui::Kind::TabSheet && !parent->Visible());
}

void Win32Host::EnsureWindow(ui::Control& c) {
    if (!Data(&c)) {
        if (!WantsWindow(c)) return;
        if (c.GetKind() == ui::Kind::Form) CreateFormWindow(static_cast<ui::Form&>(c));
        else CreateChildWindow(c, WindowOf(c.Parent()));
        if (!Data(&c)) return;
    }
    // A new child window goes under its siblings: made from the last to the
    // first, later controls lie over earlier ones.
    const auto& kids = c.Children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) EnsureWindow(**it);
}

void Win32Host::CreateFormWindow(ui::Form& form) {
    HostProcs::host = this;
    auto owned = std::make_unique<ControlWindow>();
    ControlWindow* cw = owned.get();
    cw->control = &form;
    windows_[&form] = std::move(owned);
    DWORD style = WS_POPUP | WS_CLIPCHILDREN;
    if (!form.Borderless()) style |= WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    DWORD ex = form.StayOnTop() ? WS_EX_TOPMOST : 0;
    // The main form belongs to the application's window, the others to the main form.
    bool main = !main_form_ || main_form_ == &form;
    HWND owner = main ? EnsureApplicationWindow() : WindowOf(main_form_);
    HWND hwnd = CreateWindowExW(ex, kFormClass, Wide(form.Caption()).c_str(), style, 0, 0, 1, 1, owner, nullptr,
                                GetModuleHandleW(nullptr), cw);
    if (!hwnd) {
        windows_.erase(&form);
        return;
    }
    cw->hwnd = hwnd;
    if (own_button_form_ == &form) TakeTaskbarButton(hwnd);
    if (glass_form_ == &form) PutGlass(hwnd, glass_color_);
    if (!form.Enabled()) EnableWindow(hwnd, FALSE);
    ApplyImage(*cw);
    ApplyShape(*cw);
    PlaceForm(*cw);
}

void Win32Host::CreateChildWindow(ui::Control& c, HWND parent) {
    HostProcs::host = this;
    WindowKind k = KindOf(c);
    auto owned = std::make_unique<ControlWindow>();
    ControlWindow* cw = owned.get();
    cw->control = &c;
    windows_[&c] = std::move(owned);
    DWORD style = k.style | WS_CHILD | WS_CLIPSIBLINGS;
    if (c.Visible()) style |= WS_VISIBLE;
    if (!c.Enabled()) style |= WS_DISABLED;
    if (c.TabStop()) style |= WS_TABSTOP;
    ui::Rect r = PlacedRect(c);
    std::wstring text = Wide(c.GetKind() == ui::Kind::Edit ? c.Caption() : c.PlainText());
    HWND hwnd =
        CreateWindowExW(k.ex_style, k.cls, text.c_str(), style, r.left, r.top, r.width, r.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.ControlId())), GetModuleHandleW(nullptr), cw);
    if (!hwnd) {
        windows_.erase(&c);
        return;
    }
    cw->hwnd = hwnd;
    if (IsStandard(c.GetKind())) {
        SetPropW(hwnd, kControlProp, cw);
        cw->base_proc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HostProcs::SubclassProc)));
        SetPropW(hwnd, kBaseProcProp, reinterpret_cast<HANDLE>(cw->base_proc));
    }
    switch (c.GetKind()) {
        case ui::Kind::Edit:
            SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.Font(c.GetFont())), FALSE);
            Apply(*cw, ui::Prop::MaxLength);
            Apply(*cw, ui::Prop::Selection);
            break;
        case ui::Kind::ListBox:
            SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.Font(c.GetFont())), FALSE);
            ApplyItems(*cw);
            break;
        case ui::Kind::ProgressBar: ApplyProgress(*cw); break;
        case ui::Kind::Picture:
        case ui::Kind::AnimatedBitmap: ApplyImage(*cw); break;
        default: break;
    }
    auto* label = dynamic_cast<ui::Label*>(&c);
    if (c.GetKind() == ui::Kind::Bevel || (label && (r.width <= 0 || r.height <= 0 || label->WordWrap()))) Place(*cw);
}

void Win32Host::Forget(HWND hwnd) {
    auto base = reinterpret_cast<WNDPROC>(GetPropW(hwnd, kBaseProcProp));
    if (base) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(base));
    RemovePropW(hwnd, kBaseProcProp);
    RemovePropW(hwnd, kControlProp);
}

void Win32Host::DestroyWindowOf(const ui::Control& c) {
    for (const auto& child : c.Children()) DestroyWindowOf(*child);
    auto it = windows_.find(&c);
    if (it == windows_.end()) return;
    std::unique_ptr<ControlWindow> cw = std::move(it->second);
    windows_.erase(it);
    if (!cw->hwnd) return;
    Forget(cw->hwnd);
    DestroyWindow(cw->hwnd);
}

// ---- Properties -------------------------------------------------------------------

void Win32Host::Apply(ControlWindow& cw, ui::Prop what) {
    ui::Control& c = *cw.control;
    HWND h = cw.hwnd;
    bool form = c.GetKind() == ui::Kind::Form;
    switch (what) {
        case ui::Prop::Bounds:
            if (form) {
                PlaceForm(cw);
            } else {
                if (!WantsWindow(c)) {
                    DestroyWindowOf(c);
                    return;
                }
                HWND want = WindowOf(c.Parent());
                if (GetParent(h) != want) {
                    SetParent(h, want);
                    SetWindowLongPtrW(h, GWLP_ID, c.ControlId());
                }
                Place(cw);
            }
            PlaceAlignedChildren(c);
            break;
        case ui::Prop::Caption: ApplyText(cw); break;
        case ui::Prop::Visible:
            if (form) {
                if (!c.Visible()) HideFormWindow(static_cast<ui::Form&>(c));
            } else {
                if (c.Visible() && c.GetKind() == ui::Kind::TabSheet) EnsureWindow(c);
                ShowWindow(h, c.Visible() ? SW_SHOWNA : SW_HIDE);
            }
            break;
        case ui::Prop::Enabled:
            EnableWindow(h, c.Enabled());
            InvalidateRect(h, nullptr, TRUE);
            break;
        case ui::Prop::Font:
            if (c.GetKind() == ui::Kind::Edit || c.GetKind() == ui::Kind::ListBox)
                SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.Font(c.GetFont())), FALSE);
            if (c.GetKind() == ui::Kind::Label) Place(cw);
            InvalidateRect(h, nullptr, TRUE);
            break;
        case ui::Prop::Color:
        case ui::Prop::Frame:
        case ui::Prop::ActivePage:
            RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            break;
        case ui::Prop::Picture: ApplyImage(cw); break;
        case ui::Prop::Items:
        case ui::Prop::ItemIndex: ApplyItems(cw); break;
        case ui::Prop::Position: ApplyProgress(cw); break;
        case ui::Prop::MaxLength:
            if (auto* e = dynamic_cast<ui::Edit*>(&c))
                SendMessageW(h, EM_LIMITTEXT, e->MaxLength() > 0 ? static_cast<WPARAM>(e->MaxLength()) : 0, 0);
            break;
        case ui::Prop::Selection:
            if (auto* e = dynamic_cast<ui::Edit*>(&c)) SendMessageW(h, EM_SETSEL, e->SelStart(), e->SelStart());
            break;
        case ui::Prop::Shape: ApplyShape(cw); break;
        case ui::Prop::Topmost:
            if (form)
                SetWindowPos(h, static_cast<ui::Form&>(c).StayOnTop() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            break;
    }
}

void Win32Host::ApplyText(ControlWindow& cw) {
    ui::Control& c = *cw.control;
    if (c.GetKind() == ui::Kind::Edit) {
        auto& e = static_cast<ui::Edit&>(c);
        std::wstring want = Wide(e.Text());
        int len = GetWindowTextLengthW(cw.hwnd);
        std::wstring have(static_cast<std::size_t>(len) + 1, L'\0');
        GetWindowTextW(cw.hwnd, have.data(), len + 1);
        have.resize(static_cast<std::size_t>(len));
        if (have != want) {
            cw.syncing = true;
            SetWindowTextW(cw.hwnd, want.c_str());
            cw.syncing = false;
        }
        SendMessageW(cw.hwnd, EM_SETSEL, e.SelStart(), e.SelStart());
        return;
    }
    std::wstring text = Wide(c.GetKind() == ui::Kind::Form ? c.Caption() : c.PlainText());
    SetWindowTextW(cw.hwnd, text.c_str());
    if (c.GetKind() == ui::Kind::Label) Place(cw);
    InvalidateRect(cw.hwnd, nullptr, TRUE);
}

void Win32Host::ApplyItems(ControlWindow& cw) {
    auto* lb = dynamic_cast<ui::ListBox*>(cw.control);
    if (!lb) return;
    HWND h = cw.hwnd;
    int count = static_cast<int>(SendMessageW(h, LB_GETCOUNT, 0, 0));
    bool same = count == lb->Count();
    for (int i = 0; same && i < count; ++i) {
        int len = static_cast<int>(SendMessageW(h, LB_GETTEXTLEN, i, 0));
        std::wstring item(static_cast<std::size_t>(len < 0 ? 0 : len) + 1, L'\0');
        SendMessageW(h, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        item.resize(static_cast<std::size_t>(len < 0 ? 0 : len));
        same = item == Wide(lb->Items()[static_cast<std::size_t>(i)]);
    }
    if (!same) {
        SendMessageW(h, WM_SETREDRAW, FALSE, 0);
        SendMessageW(h, LB_RESETCONTENT, 0, 0);
        for (const std::string& item : lb->Items())
            SendMessageW(h, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
        SendMessageW(h, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(h, nullptr, TRUE);
    }
    SendMessageW(h, LB_SETCURSEL, static_cast<WPARAM>(lb->ItemIndex()), 0);
}

void Win32Host::ApplyProgress(ControlWindow& cw) {
    auto* pb = dynamic_cast<ui::ProgressBar*>(cw.control);
    if (!pb) return;
    SendMessageW(cw.hwnd, PBM_SETRANGE32, static_cast<WPARAM>(pb->Min()), static_cast<LPARAM>(pb->Max()));
    SendMessageW(cw.hwnd, PBM_SETPOS, static_cast<WPARAM>(pb->Position()), 0);
}

void Win32Host::ApplyImage(ControlWindow& cw) {
    ui::BitmapPtr source;
    ui::Control& c = *cw.control;
    if (auto* f = dynamic_cast<ui::Form*>(&c)) source = f->Skin();
    else if (auto* p = dynamic_cast<ui::Picture*>(&c)) source = p->GetPicture();
    else if (auto* a = dynamic_cast<ui::AnimatedBitmap*>(&c)) source = a->GetBitmap();
    if (source != cw.image_source) {
        cw.image_source = source;
        cw.image = source ? DibImage::FromBmp(source->bytes) : nullptr;
    }
    UINT flags = RDW_INVALIDATE | RDW_ERASE;
    if (c.GetKind() == ui::Kind::Form) flags |= RDW_ALLCHILDREN;
    RedrawWindow(cw.hwnd, nullptr, nullptr, flags);
}

void Win32Host::ApplyShape(ControlWindow& cw) {
    auto& form = static_cast<ui::Form&>(*cw.control);
    HRGN region = nullptr;
    if (form.ShapeMask()) {
        if (auto mask = DibImage::FromBmp(form.ShapeMask()->bytes)) region = RegionFromMask(*mask, kMaskColor);
    }
    SetWindowRgn(cw.hwnd, region, TRUE);  // the window owns the region from here
}

void Win32Host::Place(ControlWindow& cw) {
    ui::Control& c = *cw.control;
    ui::Rect r = PlacedRect(c);
    if (auto* label = dynamic_cast<ui::Label*>(&c); label && !c.Caption().empty()) {
        // Labels size themselves to their text: one without a size takes the
        // text's, a word-wrapped one grows to show all its lines.
        bool wrap = label->WordWrap() && r.width > 0;
        if (r.width <= 0 || r.height <= 0 || wrap) {
            HDC dc = GetDC(cw.hwnd);
            HGDIOBJ old = SelectObject(dc, gdi_.Font(c.GetFont()));
            std::wstring text = Wide(c.Caption());
            RECT calc{0, 0, wrap ? r.width : 0, 0};
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &calc,
                      DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (wrap ? DT_WORDBREAK : 0));
            SelectObject(dc, old);
            ReleaseDC(cw.hwnd, dc);
            if (r.width <= 0) r.width = calc.right;
            if (r.height <= 0 || calc.bottom > r.height) r.height = calc.bottom;
        }
    }
    SetWindowPos(cw.hwnd, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (c.GetKind() == ui::Kind::Bevel) RingRegion(cw.hwnd, r.width, r.height);
}

void Win32Host::PlaceAlignedChildren(ui::Control& c) {
    for (const auto& child : c.Children()) {
        if (child->GetAlign() == ui::Align::None) continue;
        if (ControlWindow* cw = Data(child.get())) Place(*cw);
        PlaceAlignedChildren(*child);
    }
}

void Win32Host::PlaceForm(ControlWindow& cw) {
    auto& form = static_cast<ui::Form&>(*cw.control);
    ui::Rect b = form.Bounds();
    RECT r{0, 0, b.width, b.height};
    DWORD style = static_cast<DWORD>(GetWindowLongPtrW(cw.hwnd, GWL_STYLE));
    DWORD ex = static_cast<DWORD>(GetWindowLongPtrW(cw.hwnd, GWL_EXSTYLE));
    AdjustWindowRectEx(&r, style, FALSE, ex);
    int w = r.right - r.left, h = r.bottom - r.top;
    int x = b.left, y = b.top;
    if (form.Position() == ui::FormPosition::ScreenCenter) {
        x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
    } else if (form.Position() == ui::FormPosition::DesktopCenter) {
        RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        x = work.left + (work.right - work.left - w) / 2;
        y = work.top + (work.bottom - work.top - h) / 2;
    }
    SetWindowPos(cw.hwnd, nullptr, std::max(0, x), std::max(0, y), w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace wiz::win32
