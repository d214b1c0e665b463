#include "ui/edit.h"

#include "base/text.h"
#include "ui/form.h"

namespace wiz::ui {

Edit::Edit(Control* parent, std::string name) : Control(Kind::Edit, parent, std::move(name)) {
    SetTabStop(true);
    SetTransparent(false);
}

void Edit::SetText(const std::string& text) {
    if (text == Caption()) return;
    SetCaption(text);
    int len = static_cast<int>(Utf8Length(text));
    if (sel_start_ > len) sel_start_ = len;
    if (OnChange) OnChange(*this);
}

void Edit::SetMaxLength(int n) {
    max_length_ = n;
    Changed(Prop::MaxLength);
}

void Edit::SetSelStart(int pos) {
    int len = static_cast<int>(Utf8Length(Text()));
    sel_start_ = pos < 0 ? 0 : (pos > len ? len : pos);
    Changed(Prop::Selection);
}

bool Edit::TypeChar(char32_t ch) {
    char32_t key = ch;
    if (OnKeyPress) OnKeyPress(*this, key);
    if (key == 0) return false;
    TakeKey(key);
    return true;
}

void Edit::TakeKey(char32_t key) {
    std::vector<char32_t> cps = Utf8ToCodePoints(Text());
    int pos = sel_start_ > static_cast<int>(cps.size()) ? static_cast<int>(cps.size()) : sel_start_;
    if (key == kKeyBackspace) {
        if (pos > 0) {
            cps.erase(cps.begin() + pos - 1);
            sel_start_ = pos - 1;
            SetText(CodePointsToUtf8(cps));
        }
        return;
    }
    if (key < 32) return;  // control codes (copy, paste ...) do not insert
    if (max_length_ > 0 && static_cast<int>(cps.size()) >= max_length_) return;
    cps.insert(cps.begin() + pos, key);
    sel_start_ = pos + 1;
    SetText(CodePointsToUtf8(cps));
}

bool Edit::PressKey(char32_t key) {
    if (key == kKeyEnter || key == kKeyEscape) {
        Form* form = OwnerForm();
        return form && form->PressKey(key == kKeyEnter ? DialogKey::Enter : DialogKey::Escape, this);
    }
    return TypeChar(key);
}

void Edit::TypeText(const std::string& utf8) {
    for (char32_t c : Utf8ToCodePoints(utf8)) TypeChar(c);
}

}  // namespace wiz::ui
