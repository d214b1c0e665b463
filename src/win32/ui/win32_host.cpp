#include "win32/ui/win32_host.h"

#include <algorithm>

#include "win32/ui/dib_image.h"
#include "win32/ui/host_procs.h"
#include "win32/win_loop.h"

#include <commctrl.h>

namespace wiz::win32 {

Win32Host::Win32Host(Win32Loop* loop) : loop_(loop) {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    RegisterClasses();
    if (loop_) {
        previous_pretranslate_ = loop_->PreTranslate;
        loop_->PreTranslate = [this](MSG& msg) {
            if (PreTranslate(msg)) return true;
            return previous_pretranslate_ ? previous_pretranslate_(msg) : false;
        };
    }
}

Win32Host::~Win32Host() {
    if (loop_) loop_->PreTranslate = previous_pretranslate_;
    // Forms still alive keep their model; their windows go now.
    std::vector<const ui::Control*> forms;
    for (auto& [c, cw] : windows_)
        if (c->GetKind() == ui::Kind::Form) forms.push_back(c);
    for (const ui::Control* f : forms) DestroyWindowOf(*f);
    if (app_window_) DestroyWindow(app_window_);
    if (HostProcs::host == this) HostProcs::host = nullptr;
}

ControlWindow* Win32Host::Data(const ui::Control* c) const {
    if (!c) return nullptr;
    auto it = windows_.find(c);
    return it == windows_.end() ? nullptr : it->second.get();
}

HWND Win32Host::WindowOf(const ui::Control* control) const {
    ControlWindow* cw = Data(control);
    return cw ? cw->hwnd : nullptr;
}

ui::Control* Win32Host::ControlOf(HWND hwnd) const {
    if (!hwnd) return nullptr;
    auto* cw = static_cast<ControlWindow*>(GetPropW(hwnd, kControlProp));
    return cw ? cw->control : nullptr;
}

PaintContext Win32Host::Context() {
    return PaintContext{gdi_, [this](const ui::Form& f) -> const DibImage* {
                            ControlWindow* cw = Data(&f);
                            return cw ? cw->image.get() : nullptr;
                        }};
}

void Win32Host::Defer(std::exception_ptr e) {
    if (loop_) loop_->DeferException(std::move(e));
}

// ---- What the model tells -----------------------------------------------------

namespace {

// The program's other windows that a modal form disables.
struct ModalCandidates {
    HWND self;
    std::vector<HWND>* out;
};

BOOL CALLBACK CollectModalCandidate(HWND h, LPARAM lp) {
    auto* c = reinterpret_cast<ModalCandidates*>(lp);
    if (h != c->self && IsWindowVisible(h) && IsWindowEnabled(h)) c->out->push_back(h);
    return TRUE;
}

}  // namespace

void Win32Host::FormShown(ui::Form& form, bool modal) {
    if (!main_form_) main_form_ = &form;
    EnsureWindow(form);
    ControlWindow* cw = Data(&form);
    if (!cw) return;
    HWND hwnd = cw->hwnd;
    PlaceForm(*cw);
    if (modal) {
        ModalEntry entry{&form, {}};
        ModalCandidates collect{hwnd, &entry.disabled};
        EnumThreadWindows(GetCurrentThreadId(), &CollectModalCandidate, reinterpret_cast<LPARAM>(&collect));
        for (HWND h : entry.disabled) EnableWindow(h, FALSE);
        modals_.push_back(std::move(entry));
    }
    if (&form == main_form_) ShowApplicationWindow(true);
    ShowWindow(hwnd, SW_SHOW);
    SetWindowPos(hwnd, form.StayOnTop() ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (GetActiveWindow() != hwnd) SetActiveWindow(hwnd);
    // No UpdateWindow: the window paints in the next turns of the loop, not
    // inside the handler that showed it.
    FocusInitial(form);
}

void Win32Host::FormHidden(ui::Form& form) { HideFormWindow(form); }

void Win32Host::HideFormWindow(ui::Form& form) {
    for (auto it = modals_.begin(); it != modals_.end(); ++it) {
        if (it->form != &form) continue;
        for (HWND h : it->disabled)
            if (IsWindow(h)) EnableWindow(h, TRUE);
        modals_.erase(it);
        break;
    }
    ControlWindow* cw = Data(&form);
    if (!cw || !IsWindowVisible(cw->hwnd)) return;
    bool was_active = GetActiveWindow() == cw->hwnd;
    ShowWindow(cw->hwnd, SW_HIDE);
    if (&form == main_form_) ShowApplicationWindow(false);
    if (!was_active) return;
    // The activation goes back to the window the user was in.
    HWND next = nullptr;
    if (!modals_.empty()) next = WindowOf(modals_.back().form);
    if (!next) next = WindowOf(main_form_);
    if (next && IsWindowVisible(next) && IsWindowEnabled(next)) SetActiveWindow(next);
}

void Win32Host::FormDestroyed(ui::Form& form) {
    HideFormWindow(form);
    DestroyWindowOf(form);
    if (main_form_ == &form) main_form_ = nullptr;
}

void Win32Host::ControlChanged(ui::Control& control, ui::Prop what) {
    if (!main_form_ && control.GetKind() == ui::Kind::Form) main_form_ = static_cast<ui::Form*>(&control);
    ControlWindow* cw = Data(&control);
    if (cw) {
        Apply(*cw, what);
        return;
    }
    // A control moved under a parent that has a window (a page put on its tab).
    ui::Control* parent = control.Parent();
    if (what == ui::Prop::Bounds && parent && WantsWindow(control)) {
        const auto& kids = parent->Children();
        if (std::any_of(kids.begin(), kids.end(), [&](const auto& k) { return k.get() == &control; }))
            EnsureWindow(control);
    }
}

void Win32Host::ControlAdded(ui::Control& control) {
    if (Data(&control) || !WantsWindow(control)) return;
    EnsureWindow(control);
    // The newest control lies over its siblings.
    if (HWND h = WindowOf(&control)) SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Host::ControlDestroyed(ui::Control& control) { DestroyWindowOf(control); }

// The control paints in the loop's next turn, in a message of its own: a
// handler that asks for a repaint (a page switch, the buttons' protection)
// does not hold the loop for the paint of a whole page.
void Win32Host::Repaint(ui::Control& control) {
    if (HWND h = WindowOf(&control)) RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32Host::BringToFront(ui::Form& form) {
    if (HWND h = WindowOf(&form))
        SetWindowPos(h, form.StayOnTop() ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Host::Beep() { MessageBeep(MB_OK); }

}  // namespace wiz::win32
