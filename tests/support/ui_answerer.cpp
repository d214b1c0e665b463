/*
 * Watches forms as they appear and sorts them: wait windows leave their text, modal message
 * windows leave a snapshot and get an answer, others are ignored. The observer is registered for
 * exactly the object's lifetime.
 */
#include "support/ui_answerer.h"

#include "platform/pc.h"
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
    auto* d = dynamic_cast<shell::TFormDialog*>(&form);
    if (!d || !modal) return;
    ShownDialog s;
    s.title = d->LTitleWindow->Caption();
    s.text = d->HTML_Text->Caption();
    s.icon = d->ImageIcon->GetPicture() ? d->ImageIcon->GetPicture()->name : "";
    s.ok = d->BOK->Visible();
    s.yes = d->BYes->Visible();
    s.no = d->BNo->Visible();
    s.ok_caption = d->BOK->Caption();
    shown.push_back(s);
    // Posted, not clicked here, so that the click comes from the loop once the window is running
    // modally.
    token_.Post(Loop(), [this] { Answer(); });
}

void UiAnswerer::Answer() {
    shell::TFormDialog* dialog = shell::FormDialog();
    if (!dialog) return;
    ui::Control* b = dialog->Find(button);
    // A missing button and one that refuses the click count alike as unanswered.
    if (!b || !b->UserClick()) {
        ++unanswered;
        if (close_unanswered) dialog->SetModalResult(ui::kMrCancel);
    }
}

std::vector<std::string> UiAnswerer::Texts() const {
    std::vector<std::string> texts;
    for (const ShownDialog& s : shown) texts.push_back(s.text);
    return texts;
}

}  // namespace wiz::test
