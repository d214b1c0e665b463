#pragma once
// Answers the message window as a user would: when it shows modally, notes
// what it shows and clicks a button from inside its modal loop.
#include <string>
#include <vector>

#include "platform/pc.h"
#include "shell/form_dialog.h"
#include "ui/ui_host.h"

namespace wiz::test {

struct ShownDialog {
    std::string title;
    std::string text;
    std::string icon;                          // resource name of the icon, "" when none
    bool ok = false, yes = false, no = false;  // buttons shown
    std::string ok_caption;
};

class DialogAnswerer : public ui::UiObserver {
public:
    explicit DialogAnswerer(std::string button = "BOK") : button_(std::move(button)) { ui::AddObserver(this); }
    ~DialogAnswerer() override { ui::RemoveObserver(this); }

    void OnFormShown(ui::Form& form, bool modal) override {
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
        std::string button = button_;
        Loop().Post([button] {
            if (shell::TFormDialog* f = shell::FormDialog())
                if (ui::Control* b = f->Find(button)) b->UserClick();
        });
    }

    std::vector<ShownDialog> shown;

private:
    std::string button_;
};

}  // namespace wiz::test
