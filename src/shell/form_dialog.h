#pragma once
// The message window: a title, an icon, an HTML text and OK or Yes/No.
#include <memory>
#include <string>

#include "shell/lang_table.h"
#include "ui/control.h"
#include "ui/form.h"

namespace wiz::shell {

// Kinds.
inline constexpr int kDialogWarning = 0;
inline constexpr int kDialogInformation = 1;
inline constexpr int kDialogError = 2;

class TFormDialog : public ui::Form {
public:
    TFormDialog();
    ui::Label* LTitleWindow;
    ui::Picture* ImageIcon;
    ui::HtmlLabel* HTML_Text;
    ui::GlassButton* BYes;
    ui::GlassButton* BOK;
    ui::GlassButton* BNo;
    LangTable Strings{"TFormDialog"};
};

// The form while it is shown, else null.
TFormDialog* FormDialog();

// Shows the message window modally; 1 for OK, 6 for Yes, 7 for No.
int ShowDialog(const std::string& title, const std::string& text, int kind, bool ok_only);

}  // namespace wiz::shell
