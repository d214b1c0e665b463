// The window procedures: painting, notifications of the standard controls,
// and the messages of the forms.
#include "base/text.h"
#include "platform/pc.h"
#include "ui/animated_bitmap.h"
#include "ui/edit.h"
#include "ui/list_box.h"
#include "win32/platform/wide_text.h"
#include "win32/ui/control_paint.h"
#include "win32/ui/host_procs.h"
#include "win32/ui/win32_host.h"

namespace wiz::win32 {

namespace {

ControlWindow* Record(HWND hwnd) { return static_cast<ControlWindow*>(GetPropW(hwnd, kControlProp)); }

// Windows Vista and later, asked each time (the PC says which Windows it is).
bool VistaOrLater() { return ThePc().os && ThePc().os->Version().major > 5; }

void PaintWindow(HWND hwnd, const std::function<void(HDC, const RECT&)>& paint) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    PaintBuffered(dc, ps.rcPaint, [&](HDC mem) { paint(mem, client); });
    EndPaint(hwnd, &ps);
}

}  // namespace

// ---- Procedures -------------------------------------------------------------------

LRESULT HostProcs::Hosted(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, Handler handler) {
    if (msg == WM_NCCREATE) {
        auto* cw = static_cast<ControlWindow*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        SetPropW(hwnd, kControlProp, cw);
        cw->hwnd = hwnd;
    }
    ControlWindow* cw = Record(hwnd);
    if (msg == WM_NCDESTROY) RemovePropW(hwnd, kControlProp);
    if (!cw || !host || msg == WM_NCDESTROY) return DefWindowProcW(hwnd, msg, wp, lp);
    return (host->*handler)(*cw, msg, wp, lp);
}

LRESULT CALLBACK HostProcs::FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return Hosted(hwnd, msg, wp, lp, &Win32Host::FormMessage);
}

LRESULT CALLBACK HostProcs::ContainerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return Hosted(hwnd, msg, wp, lp, &Win32Host::ContainerMessage);
}

LRESULT CALLBACK HostProcs::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    ControlWindow* cw = Record(hwnd);
    auto base = reinterpret_cast<WNDPROC>(GetPropW(hwnd, kBaseProcProp));
    if (msg == WM_NCDESTROY) {
        RemovePropW(hwnd, kControlProp);
        RemovePropW(hwnd, kBaseProcProp);
        if (base) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(base));
    }
    if (!cw || !host || msg == WM_NCDESTROY)
        return base ? CallWindowProcW(base, hwnd, msg, wp, lp) : DefWindowProcW(hwnd, msg, wp, lp);
    return host->SubclassMessage(*cw, msg, wp, lp);
}

LRESULT CALLBACK HostProcs::AppProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!host || host->ApplicationWindow() != hwnd) return DefWindowProcW(hwnd, msg, wp, lp);
    return host->AppMessage(hwnd, msg, wp, lp);
}

// ---- The application's window ---------------------------------------------------

LRESULT Win32Host::AppMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CLOSE:
            // Closing it from the taskbar closes the main form.
            if (HWND main = WindowOf(main_form_)) PostMessageW(main, WM_CLOSE, 0, 0);
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wp) != WA_INACTIVE && !HIWORD(wp)) {
                // Activated through its button: the window the user works in takes over.
                HWND next = modals_.empty() ? nullptr : WindowOf(modals_.back().form);
                if (!next) next = WindowOf(main_form_);
                if (next && IsWindowVisible(next) && IsWindowEnabled(next)) SetActiveWindow(next);
                return 0;
            }
            break;
        default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// ---- Forms and containers ------------------------------------------------------

LRESULT Win32Host::FormMessage(ControlWindow& cw, UINT msg, WPARAM wp, LPARAM lp) {
    HWND hwnd = cw.hwnd;
    auto& form = static_cast<ui::Form&>(*cw.control);
    LRESULT result = 0;
    if (ParentMessage(msg, wp, lp, &result)) return result;
    bool main = &form == main_form_;
    switch (msg) {
        case WM_ERASEBKGND: return 1;
        case WM_PAINT:
            PaintWindow(hwnd, [&](HDC dc, const RECT& client) { PaintBackground(dc, Context(), form, client); });
            return 0;
        case WM_PRINTCLIENT: {
            RECT client;
            GetClientRect(hwnd, &client);
            PaintBackground(reinterpret_cast<HDC>(wp), Context(), form, client);
            return 0;
        }
        case WM_NCHITTEST: {
            // The skin itself moves a borderless window.
            LRESULT hit = DefWindowProcW(hwnd, msg, wp, lp);
            return hit == HTCLIENT && form.Borderless() ? HTCAPTION : hit;
        }
        case WM_CLOSE:
            Guard([&] {
                bool closed = form.Close();
                if (closed && main) Loop().Terminate();
            });
            return 0;
        case WM_ACTIVATE:
            if (main && VistaOrLater() && LOWORD(wp) == WA_ACTIVE && !IsWindowEnabled(hwnd)) {
                // A modal window is up: it takes the activation.
                HWND modal = modals_.empty() ? nullptr : WindowOf(modals_.back().form);
                if (modal && modal != hwnd) SetActiveWindow(modal);
                return 0;
            }
            if (LOWORD(wp) != WA_INACTIVE && !HIWORD(wp)) {
                FocusInitial(form);
                return 0;
            }
            break;
        case WM_SYSCOMMAND:
            if (main && VistaOrLater()) {
                if ((wp & 0xFFF0) == SC_MINIMIZE) {
                    ShowWindow(hwnd, SW_MINIMIZE);
                    return 0;
                }
                if ((wp & 0xFFF0) == SC_RESTORE) {
                    ShowWindow(hwnd, SW_RESTORE);
                    return 0;
                }
            }
            break;
        case WM_QUERYENDSESSION:
        case WM_ENDSESSION:
            if (main) {
                // The session ends: no clean-up runs.
                DefWindowProcW(hwnd, msg, wp, lp);
                ExitProcess(0);
            }
            break;
        default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT Win32Host::ContainerMessage(ControlWindow& cw, UINT msg, WPARAM wp, LPARAM lp) {
    HWND hwnd = cw.hwnd;
    LRESULT result = 0;
    if (ParentMessage(msg, wp, lp, &result)) return result;
    ui::Control& c = *cw.control;
    bool bevel = c.GetKind() == ui::Kind::Bevel;
    switch (msg) {
        case WM_ERASEBKGND: return 1;
        case WM_PAINT:
            PaintWindow(hwnd, [&](HDC dc, const RECT& client) {
                if (bevel) PaintBevel(dc, client);
                else PaintBackground(dc, Context(), c, client);
            });
            return 0;
        case WM_PRINTCLIENT: {
            RECT client;
            GetClientRect(hwnd, &client);
            if (bevel) PaintBevel(reinterpret_cast<HDC>(wp), client);
            else PaintBackground(reinterpret_cast<HDC>(wp), Context(), c, client);
            return 0;
        }
        case WM_LBUTTONUP: Guard([&] { c.UserClick(); }); return 0;
        default: break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

bool Win32Host::ParentMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
    switch (msg) {
        case WM_COMMAND: {
            HWND child = reinterpret_cast<HWND>(lp);
            if (!child || !ControlOf(child)) return false;
            OnCommand(child, HIWORD(wp));
            *result = 0;
            return true;
        }
        case WM_DRAWITEM: {
            auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            if (!dis || !ControlOf(dis->hwndItem)) return false;
            OnDrawItem(*dis);
            *result = TRUE;
            return true;
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC: {
            HWND child = reinterpret_cast<HWND>(lp);
            if (!ControlOf(child)) return false;
            *result = OnCtlColor(reinterpret_cast<HDC>(wp), child);
            return true;
        }
        default: return false;
    }
}

// ---- Notifications --------------------------------------------------------------

void Win32Host::OnCommand(HWND child, UINT code) {
    ControlWindow* cw = Record(child);
    if (!cw) return;
    ui::Control* c = cw->control;
    switch (c->GetKind()) {
        case ui::Kind::GlassButton:
        case ui::Kind::Label:
        case ui::Kind::HtmlLabel:
        case ui::Kind::Picture:
        case ui::Kind::AnimatedBitmap:
            if (code == BN_CLICKED) Guard([&] { c->UserClick(); });  // STN_CLICKED is the same code
            break;
        case ui::Kind::Edit:
            if (code == EN_CHANGE) OnEditChanged(*cw);
            break;
        case ui::Kind::ListBox:
            if (code == LBN_SELCHANGE) {
                int index = static_cast<int>(SendMessageW(child, LB_GETCURSEL, 0, 0));
                Guard([&] { static_cast<ui::ListBox*>(c)->UserSelect(index); });
            }
            break;
        default: break;
    }
}

void Win32Host::OnDrawItem(const DRAWITEMSTRUCT& dis) {
    ControlWindow* cw = Record(dis.hwndItem);
    if (!cw) return;
    ui::Control& c = *cw->control;
    PaintContext ctx = Context();
    PaintBuffered(dis.hDC, dis.rcItem, [&](HDC dc) {
        switch (c.GetKind()) {
            case ui::Kind::Label: PaintLabel(dc, ctx, c, dis.rcItem); break;
            case ui::Kind::HtmlLabel: PaintHtmlLabel(dc, ctx, c, dis.rcItem); break;
            case ui::Kind::Picture:
                PaintPicture(dc, ctx, static_cast<ui::Picture&>(c), cw->image.get(), dis.rcItem);
                break;
            case ui::Kind::AnimatedBitmap:
                PaintAnimatedBitmap(dc, ctx, static_cast<ui::AnimatedBitmap&>(c), cw->image.get(), dis.rcItem);
                break;
            case ui::Kind::GlassButton: {
                ButtonState st;
                st.pressed = (dis.itemState & ODS_SELECTED) != 0;
                st.focused = (dis.itemState & ODS_FOCUS) != 0;
                st.hot = cw->hot;
                PaintGlassButton(dc, ctx, c, dis.rcItem, st);
                break;
            }
            default: PaintBackground(dc, ctx, c, dis.rcItem); break;
        }
    });
}

LRESULT Win32Host::OnCtlColor(HDC dc, HWND child) {
    ControlWindow* cw = Record(child);
    ui::Control& c = *cw->control;
    SetTextColor(dc, c.Enabled() ? ToColorRef(c.GetFont().color) : GetSysColor(COLOR_GRAYTEXT));
    SetBkColor(dc, ToColorRef(c.GetColor()));
    return reinterpret_cast<LRESULT>(gdi_.Brush(c.GetColor()));
}

// ---- Standard controls ----------------------------------------------------------

LRESULT Win32Host::SubclassMessage(ControlWindow& cw, UINT msg, WPARAM wp, LPARAM lp) {
    HWND hwnd = cw.hwnd;
    WNDPROC base = cw.base_proc;
    ui::Control& c = *cw.control;
    ui::Kind kind = c.GetKind();
    if (kind == ui::Kind::GroupBox) {
        LRESULT result = 0;
        if (ParentMessage(msg, wp, lp, &result)) return result;
        switch (msg) {
            case WM_ERASEBKGND: return 1;
            case WM_PAINT:
                PaintWindow(hwnd, [&](HDC dc, const RECT& client) { PaintGroupBox(dc, Context(), c, client); });
                return 0;
            case WM_PRINTCLIENT: {
                RECT client;
                GetClientRect(hwnd, &client);
                PaintGroupBox(reinterpret_cast<HDC>(wp), Context(), c, client);
                return 0;
            }
            case WM_ENABLE:
            case WM_SETTEXT: {
                LRESULT r = CallWindowProcW(base, hwnd, msg, wp, lp);
                InvalidateRect(hwnd, nullptr, TRUE);
                return r;
            }
            default: break;
        }
    }
    switch (msg) {
        case WM_SETCURSOR:
            if (c.HandCursor() && LOWORD(lp) == HTCLIENT) {
                SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
                return TRUE;
            }
            break;
        case WM_SETFOCUS:
            if (ui::Form* f = c.OwnerForm()) f->SetActiveControl(&c);
            break;
        case WM_ERASEBKGND:
            if (kind == ui::Kind::GlassButton) return 1;
            break;
        case WM_MOUSEMOVE:
            if (kind == ui::Kind::GlassButton && !cw.hot) {
                cw.hot = true;
                TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, hwnd, 0};
                TrackMouseEvent(&tme);
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            break;
        case WM_MOUSELEAVE:
            if (kind == ui::Kind::GlassButton && cw.hot) {
                cw.hot = false;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            break;
        case WM_CHAR:
            if (kind == ui::Kind::Edit) {
                OnEditChar(cw, static_cast<wchar_t>(wp));
                return 0;
            }
            if (wp == L'\t' || wp == L'\r' || wp == 27) return 0;
            break;
        default: break;
    }
    return CallWindowProcW(base, hwnd, msg, wp, lp);
}

void Win32Host::OnEditChar(ControlWindow& cw, wchar_t ch) {
    auto& edit = static_cast<ui::Edit&>(*cw.control);
    HWND hwnd = cw.hwnd;
    WNDPROC base = cw.base_proc;
    if (ch == L'\t' || ch == L'\r' || ch == 27) return;  // the keyboard navigation's keys
    if (ch >= 0xD800 && ch <= 0xDFFF) {
        // Half of a character beyond the basic plane: the field takes it, the change reaches the model.
        CallWindowProcW(base, hwnd, WM_CHAR, ch, 0);
        return;
    }
    DWORD start = 0, end = 0;
    SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    Guard([&] {
        if (ch < 32 && ch != ui::kKeyBackspace) {
            // Copy, paste, cut ...: the hook first, then the field does it.
            char32_t key = ch;
            if (edit.OnKeyPress) edit.OnKeyPress(edit, key);
            if (key != 0) CallWindowProcW(base, hwnd, WM_CHAR, static_cast<WPARAM>(key), 0);
            return;
        }
        if (start != end) {
            // Typing over a selection replaces it.
            char32_t key = ch;
            if (edit.OnKeyPress) edit.OnKeyPress(edit, key);
            if (key == 0) return;
            std::vector<char32_t> cps = Utf8ToCodePoints(edit.Text());
            std::size_t s = std::min<std::size_t>(start, cps.size()), e = std::min<std::size_t>(end, cps.size());
            cps.erase(cps.begin() + static_cast<std::ptrdiff_t>(s), cps.begin() + static_cast<std::ptrdiff_t>(e));
            std::size_t caret = s;
            if (key >= 32 && (edit.MaxLength() <= 0 || static_cast<int>(cps.size()) < edit.MaxLength())) {
                cps.insert(cps.begin() + static_cast<std::ptrdiff_t>(s), key);
                caret = s + 1;
            }
            edit.SetText(CodePointsToUtf8(cps));
            edit.SetSelStart(static_cast<int>(caret));
            return;
        }
        edit.SetSelStart(static_cast<int>(start));
        edit.TypeChar(ch);
    });
}

void Win32Host::OnEditChanged(ControlWindow& cw) {
    if (cw.syncing) return;
    auto& edit = static_cast<ui::Edit&>(*cw.control);
    int len = GetWindowTextLengthW(cw.hwnd);
    std::wstring text(static_cast<std::size_t>(len) + 1, L'\0');
    GetWindowTextW(cw.hwnd, text.data(), len + 1);
    text.resize(static_cast<std::size_t>(len));
    std::string utf8 = Utf8(text);
    if (utf8 == edit.Text()) return;
    DWORD start = 0;
    SendMessageW(cw.hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    Guard([&] {
        edit.SetText(utf8);
        edit.SetSelStart(static_cast<int>(start));
    });
}

}  // namespace wiz::win32
