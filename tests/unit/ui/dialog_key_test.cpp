// Enter and Escape in a form: a focused control that takes Enter sees it
// before the default button; Escape is always the form's.
#include <gtest/gtest.h>

#include <string>

#include "ui/edit.h"
#include "ui/form.h"

namespace wiz::test {
namespace {

enum class Hook { None, Swallow, Leave, TurnIntoX };

struct KeyForm {
    KeyForm() {
        form.SetBounds(0, 0, 300, 200);
        field = &form.Add<ui::Edit>("Field");
        other = &form.Add<ui::Edit>("Other");
        button = &form.Add<ui::GlassButton>("Button", "OK");
        button->OnClick = [this](ui::Control&) { ++clicks; };
        form.OnEnterKey = [this](ui::Form&) { ++enters; };
        form.OnEscapeKey = [this](ui::Form&) { ++escapes; };
        form.ShowForm();
    }
    void SetHook(Hook hook) {
        if (hook == Hook::None) {
            field->OnKeyPress = nullptr;
            return;
        }
        field->OnKeyPress = [this, hook](ui::Control&, char32_t& key) {
            seen += key == ui::kKeyEnter ? "<Enter>" : key == ui::kKeyEscape ? "<Esc>" : "?";
            if (hook == Hook::Swallow) key = 0;
            if (hook == Hook::TurnIntoX) key = U'x';
        };
    }

    ui::Form form{"KeyForm"};
    ui::Edit* field = nullptr;
    ui::Edit* other = nullptr;
    ui::GlassButton* button = nullptr;
    int enters = 0, escapes = 0, clicks = 0;
    std::string seen;
};

TEST(DialogKeys, FocusedControlSeesEnterBeforeTheDefaultButton) {
    enum class Focus { Field, Other, Button, Form };
    struct Case {
        const char* name;
        ui::DialogKey key;
        Focus focus;
        Hook hook;
        bool field_enabled;
        const char* seen;  // what the field's hook saw
        int enters, escapes, clicks;
        const char* text;  // the field's text afterwards
    } cases[] = {
        {"hook swallows Enter", ui::DialogKey::Enter, Focus::Field, Hook::Swallow, true, "<Enter>", 0, 0, 0, ""},
        {"hook lets Enter by", ui::DialogKey::Enter, Focus::Field, Hook::Leave, true, "<Enter>", 1, 0, 0, ""},
        {"hook turns Enter into a character", ui::DialogKey::Enter, Focus::Field, Hook::TurnIntoX, true, "<Enter>", 0,
         0, 0, "x"},
        {"field without hook", ui::DialogKey::Enter, Focus::Field, Hook::None, true, "", 1, 0, 0, ""},
        {"focus elsewhere", ui::DialogKey::Enter, Focus::Other, Hook::Swallow, true, "", 1, 0, 0, ""},
        {"focus on the form", ui::DialogKey::Enter, Focus::Form, Hook::Swallow, true, "", 1, 0, 0, ""},
        {"focused button", ui::DialogKey::Enter, Focus::Button, Hook::Swallow, true, "", 0, 0, 1, ""},
        {"disabled field has no say", ui::DialogKey::Enter, Focus::Field, Hook::Swallow, false, "", 1, 0, 0, ""},
        {"Escape never reaches the hook", ui::DialogKey::Escape, Focus::Field, Hook::Swallow, true, "", 0, 1, 0, ""},
        {"Escape on a button", ui::DialogKey::Escape, Focus::Button, Hook::Swallow, true, "", 0, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyForm k;
        k.SetHook(c.hook);
        ui::Control* focus = c.focus == Focus::Field    ? static_cast<ui::Control*>(k.field)
                             : c.focus == Focus::Other  ? static_cast<ui::Control*>(k.other)
                             : c.focus == Focus::Button ? static_cast<ui::Control*>(k.button)
                                                        : &k.form;
        focus->SetFocus();
        k.field->SetEnabled(c.field_enabled);
        EXPECT_TRUE(k.form.TakesKey(c.key));
        EXPECT_TRUE(k.form.PressKey(c.key));
        EXPECT_EQ(k.seen, c.seen);
        EXPECT_EQ(k.enters, c.enters);
        EXPECT_EQ(k.escapes, c.escapes);
        EXPECT_EQ(k.clicks, c.clicks);
        EXPECT_EQ(k.field->Text(), c.text);
    }
}

TEST(DialogKeys, KeysNobodyTakesAreRefused) {
    KeyForm k;
    k.form.OnEnterKey = nullptr;
    k.form.OnEscapeKey = nullptr;
    k.SetHook(Hook::Swallow);
    k.other->SetFocus();
    EXPECT_FALSE(k.form.TakesKey(ui::DialogKey::Enter));
    EXPECT_FALSE(k.form.PressKey(ui::DialogKey::Enter));
    EXPECT_FALSE(k.form.PressKey(ui::DialogKey::Escape));
    // The field's hook still takes Enter when the field has the focus.
    k.field->SetFocus();
    EXPECT_TRUE(k.form.TakesKey(ui::DialogKey::Enter));
    EXPECT_TRUE(k.form.PressKey(ui::DialogKey::Enter));
    EXPECT_EQ(k.seen, "<Enter>");
}

TEST(DialogKeys, EnterAndEscapePressedInAFieldAreTheFormsOthersAreTyped) {
    KeyForm k;
    k.SetHook(Hook::Leave);
    k.field->SetFocus();
    EXPECT_TRUE(k.field->PressKey(U'a'));
    EXPECT_TRUE(k.field->PressKey(ui::kKeyEnter));
    EXPECT_TRUE(k.field->PressKey(ui::kKeyEscape));
    EXPECT_EQ(k.field->Text(), "a");
    EXPECT_EQ(k.seen, "?<Enter>");
    EXPECT_EQ(k.enters, 1);
    EXPECT_EQ(k.escapes, 1);
}

}  // namespace
}  // namespace wiz::test
