#pragma once
// The wizard on the simulated PC with its welcome page shown, and a user who
// answers the message window.
#include <functional>
#include <string>
#include <vector>

#include "pages/page_table.h"
#include "shell/form_dialog.h"
#include "shell/form_wait.h"
#include "app/main_form.h"
#include "support/sim_wizard.h"
#include "ui/ui_host.h"
#include "wizard/frame_manager.h"

namespace wiz::test {

// Answers every message window with `answer_yes` (OK for OK-only windows)
// and remembers their texts, and the texts of the wait windows shown.
class DialogUser : public ui::UiObserver {
public:
    DialogUser() { ui::AddObserver(this); }
    ~DialogUser() override { ui::RemoveObserver(this); }
    void OnFormShown(ui::Form& form, bool modal) override {
        if (shell::TFormWait* wait = shell::FormWait(); wait && &form == wait)
            wait_texts.push_back(wait->HTML_Text_Wait->Caption());
        shell::TFormDialog* d = shell::FormDialog();
        if (!modal || &form != d) return;
        texts.push_back(d->HTML_Text->Caption());
        if (d->BOK->Visible()) d->BOK->Click();
        else (answer_yes ? d->BYes : d->BNo)->Click();
    }
    bool answer_yes = false;
    std::vector<std::string> texts;
    std::vector<std::string> wait_texts;
};

struct PagesWizard {
    // `setup` runs on the simulated PC before the program starts.
    explicit PagesWizard(const std::string& world = "{}", const std::function<void(SimWizard&)>& setup = {})
        : w(world) {
        if (setup) setup(w);
        w.StartOnWelcomePage(600);
        page_link = M().OnPageShown.Connect([this](const std::string& name) {
            shown.push_back({name, M().BPrev->Visible(), M().BNext->Visible(), M().BCancel->Visible()});
        });
    }
    wizard::TFm_Frame_Manager& M() { return Manager(); }
    template <class T>
    T& Page(const char* name) {
        return PageNamedAs<T>(name);
    }
    void Go(const char* name, bool p, bool n, bool c, bool q, bool f) { M().GOFrame(name, p, n, c, q, f); }
    std::string Title() { return w.main->LTitlePage->Caption(); }

    // Each page as the switch showed it, before its own OnAfterDisplay.
    struct Shown {
        std::string page;
        bool prev, next, cancel;
    };
    const Shown& LastShown() const { return shown.back(); }

    SimWizard w;
    DialogUser user;
    std::vector<Shown> shown;
    Connection page_link;
};

}  // namespace wiz::test
