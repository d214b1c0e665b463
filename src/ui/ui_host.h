#pragma once
// Renders the UI model. The Win32 renderer implements it with real windows;
// the headless host keeps no windows and reports to observers. Observers
// (a transcript, an automatic user) hear about forms shown and hidden.
#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/form.h"

namespace wiz::ui {

class UiHost {
public:
    virtual ~UiHost() = default;
    virtual void FormShown(Form& form, bool modal) = 0;
    virtual void FormHidden(Form& form) = 0;
    virtual void FormDestroyed(Form& form) = 0;
    virtual void ControlChanged(Control& control, Prop what) = 0;
    virtual void ControlAdded(Control& control) = 0;
    virtual void ControlDestroyed(Control& control) = 0;
    virtual void SetFocus(Control& control) = 0;
    virtual void Repaint(Control& control) = 0;
    virtual void BringToFront(Form& form) = 0;
    virtual void Beep() = 0;
    // The taskbar button belongs to the application's own (hidden) window,
    // captioned with the application title (ApplicationTitle()), until this
    // call gives it to `form` (the main window, from Vista on); the
    // application's window then becomes a tool window.
    virtual void UseOwnTaskbarButton(Form& form) { (void)form; }
    // Glass over the whole client area with `color` as the transparent key;
    // false when composition is not available.
    virtual bool ExtendGlass(Form& form, Color color) {
        (void)form;
        (void)color;
        return false;
    }
    virtual bool FontAvailable(const std::string& name) {
        (void)name;
        return true;
    }
    // A picture of the form on screen; false where there is no screen.
    virtual bool SaveScreenshot(Form& form, const std::string& path) {
        (void)form;
        (void)path;
        return false;
    }
};

// What observers hear.
class UiObserver {
public:
    virtual ~UiObserver() = default;
    virtual void OnFormShown(Form& form, bool modal) {
        (void)form;
        (void)modal;
    }
    virtual void OnFormHidden(Form& form) { (void)form; }
    virtual void OnBeep() {}
};

UiHost& Host();
void InstallHost(UiHost* host);
void AddObserver(UiObserver* observer);
void RemoveObserver(UiObserver* observer);
const std::vector<UiObserver*>& Observers();
// Beeps through the host and tells the observers.
void Beep();

// The application's title: the text of the taskbar button while the
// application's own window holds it. Hosts read it when they show that window.
const std::string& ApplicationTitle();
void SetApplicationTitle(const std::string& title);

// A host without windows: focus and state are kept in the model only.
class HeadlessHost : public UiHost {
public:
    void FormShown(Form& form, bool modal) override;
    void FormHidden(Form& form) override;
    void FormDestroyed(Form&) override {}
    void ControlChanged(Control&, Prop) override {}
    void ControlAdded(Control&) override {}
    void ControlDestroyed(Control&) override {}
    void SetFocus(Control& control) override;
    void Repaint(Control&) override {}
    void BringToFront(Form&) override {}
    void Beep() override { ++beeps; }
    void UseOwnTaskbarButton(Form& form) override { taskbar_form = &form; }
    // The text of the taskbar button: the application title, or the caption
    // of the form that took the button.
    std::string TaskbarButtonText() const;
    int beeps = 0;
    Form* taskbar_form = nullptr;
};

}  // namespace wiz::ui
