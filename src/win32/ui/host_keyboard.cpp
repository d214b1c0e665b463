// Focus and the keyboard: Tab and Shift+Tab between tab stops, Enter and
// Escape to the form (which lets a focused control take Enter first).
#include "win32/ui/win32_host.h"

namespace wiz::win32 {

namespace {

void Collect(ui::Control& c, std::vector<ui::Control*>* out) {
    for (const auto& child : c.Children()) {
        out->push_back(child.get());
        Collect(*child, out);
    }
}

}  // namespace

bool Win32Host::CanTakeFocus(const ui::Control& c) const {
    HWND h = WindowOf(&c);
    if (!h || !c.Showing()) return false;
    for (const ui::Control* k = &c; k; k = k->Parent())
        if (!k->Enabled()) return false;
    return IsWindowVisible(h) != FALSE;
}

std::vector<ui::Control*> Win32Host::TabStops(ui::Form& form) const {
    std::vector<ui::Control*> all, stops;
    Collect(form, &all);
    for (ui::Control* c : all)
        if (c->TabStop() && CanTakeFocus(*c)) stops.push_back(c);
    return stops;
}

void Win32Host::MoveFocus(ui::Form& form, bool backwards) {
    std::vector<ui::Control*> stops = TabStops(form);
    if (stops.empty()) return;
    ui::Control* current = ControlOf(GetFocus());
    int n = static_cast<int>(stops.size()), at = -1;
    for (int i = 0; i < n; ++i)
        if (stops[static_cast<std::size_t>(i)] == current) at = i;
    int next = at < 0 ? (backwards ? n - 1 : 0) : (at + (backwards ? n - 1 : 1)) % n;
    ui::Control* target = stops[static_cast<std::size_t>(next)];
    HWND h = WindowOf(target);
    ::SetFocus(h);
    if (target->GetKind() == ui::Kind::Edit) SendMessageW(h, EM_SETSEL, 0, -1);
}

void Win32Host::FocusInitial(ui::Form& form) {
    HWND fh = WindowOf(&form);
    if (!fh) return;
    ui::Control* a = form.ActiveControl();
    if (a && CanTakeFocus(*a)) {
        ::SetFocus(WindowOf(a));
        return;
    }
    std::vector<ui::Control*> stops = TabStops(form);
    ::SetFocus(stops.empty() ? fh : WindowOf(stops.front()));
}

void Win32Host::SetFocus(ui::Control& control) {
    ui::Form* form = control.GetKind() == ui::Kind::Form ? static_cast<ui::Form*>(&control) : control.OwnerForm();
    HWND fh = WindowOf(form);
    // A form that is hidden, disabled or in the background gets the focus
    // (its ActiveControl) when it is shown or activated.
    if (!fh || !IsWindowVisible(fh) || !IsWindowEnabled(fh) || GetActiveWindow() != fh) return;
    if (&control == form) {
        ::SetFocus(fh);
        return;
    }
    if (CanTakeFocus(control)) ::SetFocus(WindowOf(&control));
}

bool Win32Host::PreTranslate(MSG& msg) {
    if (msg.message != WM_KEYDOWN) return false;
    if (msg.wParam != VK_TAB && msg.wParam != VK_RETURN && msg.wParam != VK_ESCAPE) return false;
    ui::Control* c = nullptr;
    for (HWND h = msg.hwnd; h && !c; h = GetParent(h)) c = ControlOf(h);
    if (!c) return false;
    ui::Form* form = c->GetKind() == ui::Kind::Form ? static_cast<ui::Form*>(c) : c->OwnerForm();
    if (!form) return false;
    bool repeat = (msg.lParam & (1L << 30)) != 0;
    switch (msg.wParam) {
        case VK_TAB:
            if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
            MoveFocus(*form, GetKeyState(VK_SHIFT) < 0);
            return true;
        case VK_RETURN:
        case VK_ESCAPE: {
            // The form's rule (ui::Form::PressKey): a focused control that
            // takes Enter sees it before the default button. A key held down
            // presses once.
            if (repeat) return true;
            ui::Control* focused = ControlOf(GetFocus());
            return form->PressKey(msg.wParam == VK_RETURN ? ui::DialogKey::Enter : ui::DialogKey::Escape,
                                  focused ? focused : form);
        }
        default: return false;
    }
}

}  // namespace wiz::win32
