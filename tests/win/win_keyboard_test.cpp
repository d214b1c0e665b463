// Enter and Escape on real windows: the key goes through the loop's
// pre-translation to the form's rule, so a focused edit field whose hook
// takes Enter sees it before the default button, and Escape stays the form's.
#include <gtest/gtest.h>

#include <string>

#include "ui/edit.h"
#include "win_ui_support.h"

namespace wiz::win32::test {
namespace {

class KeyboardTest : public WinUiTest {};

TEST_F(KeyboardTest, FocusedControlSeesEnterBeforeTheDefaultButton) {
    enum class Focus { Field, Plain, Button };
    struct Case {
        const char* name;
        Focus focus;
        bool swallow;  // the field's hook swallows what it sees
        WPARAM key;
        const char* seen;  // what the field's hook saw
        int enters, escapes, clicks;
    } cases[] = {
        {"hook swallows Enter", Focus::Field, true, VK_RETURN, "<Enter>", 0, 0, 0},
        {"hook lets Enter by", Focus::Field, false, VK_RETURN, "<Enter>", 1, 0, 0},
        {"field without hook", Focus::Plain, true, VK_RETURN, "", 1, 0, 0},
        {"focused button", Focus::Button, true, VK_RETURN, "", 0, 0, 1},
        {"Escape never reaches the hook", Focus::Field, true, VK_ESCAPE, "", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Form form("KeyForm");
        form.SetBounds(0, 0, 320, 160);
        auto& field = form.Add<ui::Edit>("Field");
        field.SetBounds(10, 10, 200, 21);
        auto& plain = form.Add<ui::Edit>("Plain");
        plain.SetBounds(10, 40, 200, 21);
        auto& button = form.Add<ui::GlassButton>("Button", "OK");
        button.SetBounds(10, 80, 90, 30);
        std::string seen;
        int enters = 0, escapes = 0, clicks = 0;
        field.OnKeyPress = [&](ui::Control&, char32_t& key) {
            seen += key == ui::kKeyEnter ? "<Enter>" : "?";
            if (c.swallow) key = 0;
        };
        button.OnClick = [&](ui::Control&) { ++clicks; };
        form.OnEnterKey = [&](ui::Form&) { ++enters; };
        form.OnEscapeKey = [&](ui::Form&) { ++escapes; };
        form.ShowForm();
        ui::Control& target = c.focus == Focus::Field   ? static_cast<ui::Control&>(field)
                              : c.focus == Focus::Plain ? static_cast<ui::Control&>(plain)
                                                        : static_cast<ui::Control&>(button);
        HWND h = host.WindowOf(&target);
        ASSERT_NE(h, nullptr);
        ::SetFocus(h);
        ASSERT_EQ(GetFocus(), h);
        pc.loop.ProcessMessages();

        PostMessageW(h, WM_KEYDOWN, c.key, 1);
        pc.loop.ProcessMessages();
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(enters, c.enters);
        EXPECT_EQ(escapes, c.escapes);
        EXPECT_EQ(clicks, c.clicks);
        // The key leaves no character in the field.
        EXPECT_EQ(WindowText(host.WindowOf(&field)), "");
        form.HideForm();
    }
}

}  // namespace
}  // namespace wiz::win32::test
