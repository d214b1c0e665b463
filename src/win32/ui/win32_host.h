#pragma once
// The Win32 renderer of the UI model. Every model control gets a real child
// window (its window text the control's plain text, its id the control's
// ControlId), made lazily once the control's form has a window and kept in
// step with the model's change notifications. Forms are borderless popup
// windows, shaped by their mask and painted with their skin.
//
// The taskbar: the application's own window, hidden from sight (no size,
// shown while the main form shows) and captioned with the application title,
// owns the main form and with it the taskbar button, until
// UseOwnTaskbarButton gives the button to the main form itself (Vista and
// later) and makes the application's window a tool window.
//
// Keyboard: Tab and Shift+Tab move the focus between the form's tab stops,
// Enter and Escape go to the form's ui::Form::PressKey with the focused
// control (through the Win32 loop's PreTranslate hook): a focused button or
// an edit field whose key-press hook takes Enter sees it before OnEnterKey.
// Characters typed into an edit field go through the model (Edit::OnKeyPress
// may swallow them).
#include "win32/platform/windows_api.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/ui_host.h"
#include "win32/ui/control_paint.h"
#include "win32/ui/gdi_cache.h"

namespace wiz::win32 {

class DibImage;
class Win32Loop;

// Window properties: the host's record of a window, and the class procedure
// of a subclassed standard control.
inline constexpr wchar_t kControlProp[] = L"WizConnect.Control";
inline constexpr wchar_t kBaseProcProp[] = L"WizConnect.BaseProc";

// What the host keeps for a control that has a window.
struct ControlWindow {
    ui::Control* control = nullptr;
    HWND hwnd = nullptr;
    WNDPROC base_proc = nullptr;      // class procedure of a subclassed standard control
    std::shared_ptr<DibImage> image;  // picture, animation strip or skin
    ui::BitmapPtr image_source;       // what `image` was decoded from
    bool hot = false;                 // the mouse is over it (glass buttons)
    bool syncing = false;             // the window's text is being set from the model
};

class Win32Host : public ui::UiHost {
public:
    // With the program's loop, the host takes the loop's PreTranslate step
    // (keyboard) and hands it the exceptions of model code run from window
    // procedures.
    explicit Win32Host(Win32Loop* loop = nullptr);
    ~Win32Host() override;
    Win32Host(const Win32Host&) = delete;
    Win32Host& operator=(const Win32Host&) = delete;

    void FormShown(ui::Form& form, bool modal) override;
    void FormHidden(ui::Form& form) override;
    void FormDestroyed(ui::Form& form) override;
    void ControlChanged(ui::Control& control, ui::Prop what) override;
    void ControlAdded(ui::Control& control) override;
    void ControlDestroyed(ui::Control& control) override;
    void SetFocus(ui::Control& control) override;
    void Repaint(ui::Control& control) override;
    void BringToFront(ui::Form& form) override;
    void Beep() override;
    void UseOwnTaskbarButton(ui::Form& form) override;
    bool ExtendGlass(ui::Form& form, ui::Color color) override;
    bool FontAvailable(const std::string& name) override;
    bool SaveScreenshot(ui::Form& form, const std::string& path) override;

    // The window of a control; null when it has none (yet).
    HWND WindowOf(const ui::Control* control) const;
    // The model control of one of the host's windows; null otherwise.
    ui::Control* ControlOf(HWND hwnd) const;
    // The application's own window; null until the first form has a window.
    HWND ApplicationWindow() const { return app_window_; }
    // The Win32 loop's pre-translation step: keyboard navigation and the
    // form's Enter and Escape keys. True when the message was handled.
    bool PreTranslate(MSG& msg);

private:
    friend struct HostProcs;

    // Whether a control without a window should have one now: its parent has
    // one and is not a hidden tab.
    bool WantsWindow(const ui::Control& c) const;
    // Windows of a control and its children, where they are wanted.
    void EnsureWindow(ui::Control& c);
    void CreateFormWindow(ui::Form& form);
    // The application's own window, made on first use.
    HWND EnsureApplicationWindow();
    // Gives the taskbar button to the form's window (made already).
    void TakeTaskbarButton(HWND form_window);
    // Extends the frame's glass over the form's window (made already).
    bool PutGlass(HWND form_window, ui::Color color);
    // Shows or hides it with the main form, captioned with the current title.
    void ShowApplicationWindow(bool show);
    LRESULT AppMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void CreateChildWindow(ui::Control& c, HWND parent);
    void DestroyWindowOf(const ui::Control& c);
    void Forget(HWND hwnd);
    void Apply(ControlWindow& cw, ui::Prop what);
    void Place(ControlWindow& cw);
    void PlaceAlignedChildren(ui::Control& c);
    void PlaceForm(ControlWindow& cw);
    void ApplyShape(ControlWindow& cw);
    void ApplyImage(ControlWindow& cw);
    void ApplyText(ControlWindow& cw);
    void ApplyItems(ControlWindow& cw);
    void ApplyProgress(ControlWindow& cw);
    void HideFormWindow(ui::Form& form);
    void FocusInitial(ui::Form& form);
    bool CanTakeFocus(const ui::Control& c) const;
    std::vector<ui::Control*> TabStops(ui::Form& form) const;
    void MoveFocus(ui::Form& form, bool backwards);
    ControlWindow* Data(const ui::Control* c) const;
    PaintContext Context();
    // Runs model code called from a window procedure: an exception goes to the
    // loop (rethrown once the dispatch returns), never through the system.
    template <class F>
    void Guard(F&& f) {
        try {
            f();
        } catch (...) {
            Defer(std::current_exception());
        }
    }
    void Defer(std::exception_ptr e);
    static void RegisterClasses();

    // Message handling (window procedures).
    LRESULT FormMessage(ControlWindow& cw, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT ContainerMessage(ControlWindow& cw, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT SubclassMessage(ControlWindow& cw, UINT msg, WPARAM wp, LPARAM lp);
    // Notifications every parent window forwards here (commands, drawing, colours).
    bool ParentMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);
    void OnCommand(HWND child, UINT code);
    void OnDrawItem(const DRAWITEMSTRUCT& dis);
    LRESULT OnCtlColor(HDC dc, HWND child);
    void OnEditChar(ControlWindow& cw, wchar_t ch);
    void OnEditChanged(ControlWindow& cw);

    std::unordered_map<const ui::Control*, std::unique_ptr<ControlWindow>> windows_;
    GdiCache gdi_;
    ui::Form* main_form_ = nullptr;  // the first form the host heard of
    // A form that takes the taskbar button once its window is made: making
    // the window early, before the pages exist, would leave them unshown.
    const ui::Form* own_button_form_ = nullptr;
    // Likewise the form whose window gets the glass, and its colour key.
    const ui::Form* glass_form_ = nullptr;
    ui::Color glass_color_{};
    HWND app_window_ = nullptr;
    struct ModalEntry {
        ui::Form* form;
        std::vector<HWND> disabled;
    };
    std::vector<ModalEntry> modals_;
    Win32Loop* loop_ = nullptr;
    std::function<bool(MSG&)> previous_pretranslate_;
};

}  // namespace wiz::win32
