#pragma once
// The wait window, shown while a long step runs: a title, a spinning
// animation and an HTML text. One instance at most.
#include <string>

#include "shell/lang_table.h"
#include "ui/animated_bitmap.h"
#include "ui/control.h"
#include "ui/form.h"

namespace wiz::shell {

class TFormWait : public ui::Form {
public:
    TFormWait();
    // Linked to the main window's dispatcher while the window exists.
    LangTable Strings{"TFormWait"};
    ui::Label* LTitle;
    ui::AnimatedBitmap* AnimBmp;
    ui::HtmlLabel* HTML_Text_Wait;
    ui::Bevel* Frame;
};

// Shows the wait window with that text, or changes the text of the one shown,
// and lets it paint (the loop handles its pending events once). False when
// the program is ending: the caller then stops what it was doing and
// returns, as after a pumped wait.
[[nodiscard]] bool Show_FormWait(const std::string& html);
// Closes the wait window, if one is shown.
void Close_FormWait();
// The wait window while it is shown, else null.
TFormWait* FormWait();

// The wait window for the life of the object (closed however the scope ends).
class FormWaitScope {
public:
    explicit FormWaitScope(const std::string& html) : going_(Show_FormWait(html)) {}
    ~FormWaitScope() { Close_FormWait(); }
    FormWaitScope(const FormWaitScope&) = delete;
    FormWaitScope& operator=(const FormWaitScope&) = delete;
    // What Show_FormWait answered: false when the program is ending.
    [[nodiscard]] bool Going() const { return going_; }

private:
    bool going_;
};

}  // namespace wiz::shell
