#pragma once
// A single-line edit field. Typed characters go through OnKeyPress first,
// which may swallow them (set the key to 0); every change of the text fires
// OnChange.
#include "ui/control.h"

namespace wiz::ui {

inline constexpr char32_t kKeyBackspace = 8;
inline constexpr char32_t kKeyEnter = 13;
inline constexpr char32_t kKeyEscape = 27;

class Edit : public Control {
public:
    Edit(Control* parent, std::string name);

    const std::string& Text() const { return Caption(); }
    // Sets the text by program; fires OnChange when it differs.
    void SetText(const std::string& text);
    int MaxLength() const { return max_length_; }  // 0 = no limit
    void SetMaxLength(int n);
    // Caret position in characters.
    int SelStart() const { return sel_start_; }
    void SetSelStart(int pos);

    // One typed character (a user's key press): the hook first, then the
    // field edits its text as Windows does (Backspace deletes before the caret;
    // other characters insert within MaxLength). Returns false when swallowed.
    bool TypeChar(char32_t ch);
    // Typing a whole text, character by character.
    void TypeText(const std::string& utf8);
    // The field's own editing for a key that has passed the hook.
    void TakeKey(char32_t key);
    // A key the user presses with the focus in this field: Enter and Escape
    // are the form's (Form::PressKey, where the hook sees Enter first); any
    // other key is typed (TypeChar).
    bool PressKey(char32_t key);

    std::function<void(Control&, char32_t& key)> OnKeyPress;
    std::function<void(Control&)> OnChange;

private:
    int max_length_ = 0;
    int sel_start_ = 0;
};

}  // namespace wiz::ui
