#include "ui/form.h"

#include <algorithm>

#include "base/text.h"
#include "base/installed_loop.h"
#include "ui/edit.h"
#include "ui/ui_host.h"

namespace wiz::ui {

Form::Form(std::string name, std::string caption) : Control(Kind::Form, nullptr, std::move(name)) {
    SetCaption(caption);
    SetVisible(false);
    SetTransparent(false);
}

Form::~Form() {
    DestroyChildren();
    Host().FormDestroyed(*this);
}

void Form::SetShapeMask(BitmapPtr mask) {
    shape_ = std::move(mask);
    Changed(Prop::Shape);
}

void Form::SetStayOnTop(bool on) {
    stay_on_top_ = on;
    Changed(Prop::Topmost);
}

void Form::ShowForm() {
    SetVisible(true);
    Host().FormShown(*this, false);
    for (UiObserver* o : Observers()) o->OnFormShown(*this, false);
}

void Form::HideForm() {
    if (!Visible()) return;
    SetVisible(false);
    Host().FormHidden(*this);
    for (UiObserver* o : Observers()) o->OnFormHidden(*this);
}

int Form::ShowModal() {
    modal_ = true;
    modal_result_ = kMrNone;
    SetVisible(true);
    Host().FormShown(*this, true);
    for (UiObserver* o : Observers()) o->OnFormShown(*this, true);
    try {
        InstalledLoop()->RunUntil([this] { return modal_result_ != kMrNone || !Visible(); });
    } catch (...) {
        // An error that ends the modal run ends the modal state too.
        modal_ = false;
        HideForm();
        throw;
    }
    if (modal_result_ == kMrNone) modal_result_ = kMrCancel;
    modal_ = false;
    HideForm();
    return modal_result_;
}

void Form::SetModalResult(int r) {
    modal_result_ = r;
    if (!modal_ && r != kMrNone) Close();
}

bool Form::Close() {
    if (OnCloseQuery && !OnCloseQuery(*this)) return false;
    if (modal_) {
        if (modal_result_ == kMrNone) modal_result_ = kMrCancel;
        return true;
    }
    HideForm();
    if (OnClose) OnClose(*this);
    return true;
}

void Form::BringToFrontNoActivate() { Host().BringToFront(*this); }

Control* Form::KeyTaker(DialogKey key, Control* focused) {
    if (key != DialogKey::Enter) return nullptr;
    if (!focused) focused = active_control_;
    if (!focused || focused == this || focused->OwnerForm() != this || !focused->Operable()) return nullptr;
    if (focused->GetKind() == Kind::GlassButton) return focused;
    auto* edit = dynamic_cast<Edit*>(focused);
    return edit && edit->OnKeyPress ? edit : nullptr;
}

bool Form::TakesKey(DialogKey key, Control* focused) {
    if (KeyTaker(key, focused)) return true;
    return key == DialogKey::Enter ? static_cast<bool>(OnEnterKey) : static_cast<bool>(OnEscapeKey);
}

bool Form::PressKey(DialogKey key, Control* focused) {
    if (Control* taker = KeyTaker(key, focused)) {
        if (taker->GetKind() == Kind::GlassButton) {
            // A focused button is the one Enter presses, as everywhere in Windows.
            taker->UserClick();
            return true;
        }
        auto& edit = static_cast<Edit&>(*taker);
        char32_t ch = kKeyEnter;
        edit.OnKeyPress(edit, ch);
        if (ch == 0) return true;  // swallowed
        if (ch != kKeyEnter) {
            edit.TakeKey(ch);
            return true;
        }
    }
    const auto& handler = key == DialogKey::Enter ? OnEnterKey : OnEscapeKey;
    if (!handler) return false;
    handler(*this);
    return true;
}

int Form::AssignControlId(Control& control) {
    // FNV-1a of the control's name, folded into 1000..60999; probing on collision.
    std::uint32_t h = 2166136261u;
    for (char c : LowerCase(control.Name())) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    int id = 1000 + static_cast<int>(h % 60000u);
    while (std::find(used_ids_.begin(), used_ids_.end(), id) != used_ids_.end()) id = id >= 60999 ? 1000 : id + 1;
    used_ids_.push_back(id);
    control.control_id_ = id;
    for (auto& child : control.Children()) AssignControlId(*child);
    return id;
}

void Form::ForgetControl(Control& control) {
    used_ids_.erase(std::remove(used_ids_.begin(), used_ids_.end(), control.ControlId()), used_ids_.end());
    if (active_control_ == &control) active_control_ = nullptr;
}

}  // namespace wiz::ui
