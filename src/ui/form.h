#pragma once
// A top-level window of the model. Showing, hiding, modal runs and focus go
// through the UiHost, which renders the form.
#include <functional>
#include <string>

#include "ui/control.h"

namespace wiz::ui {

enum class FormPosition { ScreenCenter, DesktopCenter, Designed };

// The keys a form answers itself: Enter (its default button) and Escape (its cancel button).
enum class DialogKey { Enter, Escape };

// Modal results.
inline constexpr int kMrNone = 0;
inline constexpr int kMrOk = 1;
inline constexpr int kMrCancel = 2;
inline constexpr int kMrYes = 6;
inline constexpr int kMrNo = 7;

class Form : public Control {
public:
    explicit Form(std::string name, std::string caption = {});
    ~Form() override;

    // The window's outline: pixels of the mask colour lie outside.
    const BitmapPtr& ShapeMask() const { return shape_; }
    void SetShapeMask(BitmapPtr mask);
    // Background picture drawn under the controls.
    const BitmapPtr& Skin() const { return skin_; }
    void SetSkin(BitmapPtr skin) {
        skin_ = std::move(skin);
        Changed(Prop::Picture);
    }
    bool Borderless() const { return borderless_; }
    void SetBorderless(bool on) { borderless_ = on; }
    FormPosition Position() const { return position_; }
    void SetPosition(FormPosition p) { position_ = p; }
    bool StayOnTop() const { return stay_on_top_; }
    void SetStayOnTop(bool on);

    // Not modal.
    void ShowForm();
    void HideForm();
    // Runs the form modally until ModalResult is set or it is closed.
    int ShowModal();
    bool Modal() const { return modal_; }
    int ModalResult() const { return modal_result_; }
    void SetModalResult(int r);
    // Close as the system asks it: OnCloseQuery may refuse; then OnClose.
    bool Close();
    // Puts the form on top of all windows without activating it.
    void BringToFrontNoActivate();

    std::function<bool(Form&)> OnCloseQuery;
    std::function<void(Form&)> OnClose;
    // Keyboard: Enter and Escape anywhere in the form.
    std::function<void(Form&)> OnEnterKey;
    std::function<void(Form&)> OnEscapeKey;
    // Enter or Escape pressed in the form, with the focus on `focused` (null:
    // the form's active control; one that is not operable has no say).
    // Enter goes first to the focused control that takes it: a glass button
    // is pressed; an edit field with a key-press hook sees the key, which the
    // hook may swallow or turn into a character the field then types. Only
    // then is Enter the form's OnEnterKey. Escape is always OnEscapeKey.
    // False when nothing took the key.
    bool PressKey(DialogKey key, Control* focused = nullptr);
    // Whether PressKey would find a taker, without pressing.
    bool TakesKey(DialogKey key, Control* focused = nullptr);

    Control* ActiveControl() const { return active_control_; }
    void SetActiveControl(Control* c) { active_control_ = c; }

    // Control ids: assigned from the control's name, stable between runs.
    int AssignControlId(Control& control);
    // Called before a control of this form is destroyed.
    void ForgetControl(Control& control);

private:
    // The control that sees a dialog key first, or null.
    Control* KeyTaker(DialogKey key, Control* focused);

    BitmapPtr shape_;
    BitmapPtr skin_;
    bool borderless_ = true;
    FormPosition position_ = FormPosition::ScreenCenter;
    bool stay_on_top_ = false;
    bool modal_ = false;
    int modal_result_ = kMrNone;
    Control* active_control_ = nullptr;
    std::vector<int> used_ids_;
};

}  // namespace wiz::ui
