#include "support/ui_answerer.h"

#include "shell/form_dialog.h"
#include "shell/form_wait.h"

namespace wiz::test {

UiAnswerer::UiAnswerer(std::string b) : button(std::move(b)) { ui::AddObserver(this); }

UiAnswerer::~UiAnswerer() { ui::RemoveObserver(this); }

void UiAnswerer::OnFormShown(ui::Form& form, bool modal) {
    if (auto* wait = dynamic_cast<shell::TFormWait*>(&form)) {
        waits.push_back(wait->HTML_Text_Wait->Caption());
        return;
    }
    auto* dialog = dynamic_cast<shell::TFormDialog*>(&form);
    if (!dialog || !modal) return;
    dialogs.push_back(dialog->HTML_Text->Caption());
    ui::Control* b = dialog->Find(button);
    if (!b || !b->UserClick()) {
        // Closed anyway, so that a wrong expectation fails the test instead of stalling it.
        ++unanswered;
        dialog->SetModalResult(ui::kMrCancel);
    }
}

}  // namespace wiz::test
