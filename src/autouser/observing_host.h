#pragma once
// A UiHost that passes every call on to the host it wraps (the headless host
// or the Win32 renderer) and tells its watchers about control changes, controls
// added and forms destroyed, which the UI observers do not hear.
#include "base/signal.h"
#include "ui/ui_host.h"

namespace wiz::autouser {

class ObservingHost : public ui::UiHost {
public:
    explicit ObservingHost(ui::UiHost& inner) : inner_(inner) {}
    ui::UiHost& Inner() { return inner_; }

    // Told after the inner host heard the change or the new control, before
    // it hears that a form is destroyed.
    Signal<ui::Control&, ui::Prop> OnControlChanged;
    Signal<ui::Control&> OnControlAdded;
    Signal<ui::Form&> OnFormDestroyed;

    void FormShown(ui::Form& form, bool modal) override { inner_.FormShown(form, modal); }
    void FormHidden(ui::Form& form) override { inner_.FormHidden(form); }
    void FormDestroyed(ui::Form& form) override;
    void ControlChanged(ui::Control& control, ui::Prop what) override;
    void ControlAdded(ui::Control& control) override;
    void ControlDestroyed(ui::Control& control) override { inner_.ControlDestroyed(control); }
    void SetFocus(ui::Control& control) override { inner_.SetFocus(control); }
    void Repaint(ui::Control& control) override { inner_.Repaint(control); }
    void BringToFront(ui::Form& form) override { inner_.BringToFront(form); }
    void Beep() override { inner_.Beep(); }
    void UseOwnTaskbarButton(ui::Form& form) override { inner_.UseOwnTaskbarButton(form); }
    bool ExtendGlass(ui::Form& form, ui::Color color) override { return inner_.ExtendGlass(form, color); }
    bool FontAvailable(const std::string& name) override { return inner_.FontAvailable(name); }
    bool SaveScreenshot(ui::Form& form, const std::string& path) override { return inner_.SaveScreenshot(form, path); }

private:
    ui::UiHost& inner_;
};

}  // namespace wiz::autouser
