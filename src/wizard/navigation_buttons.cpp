// The navigation buttons: each asks the product's navigation table where to
// go from the active page, and Cancel or Quit runs its finishing actions.
#include "base/text.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/form_dialer.h"
#include "shell/form_dialog.h"
#include "wizard/frame_manager.h"
#include "wizard/navigation.h"

namespace wiz::wizard {

void Go(TFm_Frame_Manager& m, const GoRequest& r) {
    m.GOFrame(r.target, r.show_prev, r.show_next, r.show_cancel, r.cancel_is_quit, r.forced);
}

void TFm_Frame_Manager::BNextClick() {
    TraceScope scope(CodeSite, "Frame Manager - BNextClick");
    BNext->SetEnabled(false);
    if (navigation_ && navigation_->next)
        if (std::optional<GoRequest> r = navigation_->next(ActivePageName())) Go(*this, *r);
    // Still disabled while a switch around this click runs (the check page
    // clicks Next itself at the end of its sequence).
    BNext->SetEnabled(!ButtonsProtected());
}

void TFm_Frame_Manager::BPrevClick() {
    TraceScope scope(CodeSite, "Frame Manager - BPrevClick");
    BPrev->SetEnabled(false);
    if (navigation_ && navigation_->prev)
        if (std::optional<GoRequest> r = navigation_->prev(ActivePageName())) Go(*this, *r);
    BPrev->SetEnabled(!ButtonsProtected());
}

void TFm_Frame_Manager::BCancelClick() {
    TraceScope scope(CodeSite, "Frame Manager - BCancelClick");
    const std::string page = ActivePageName();
    bool reads_quit = SameText(BCancel->Caption(), Str("Button_Quit"));
    if (!reads_quit && page != "Page_Welcome") {
        if (shell::DialerSlot()) {
            CodeSite.Warning("Form Dialer Activated => None Cancel Action Accepted");
            return;
        }
        if (shell::ShowDialog("", Str("MsgQuit_Text"), shell::kDialogWarning, false) == ui::kMrYes) {
            ManageAirnookDesktopShortcut(true);
            FinishingActions(3);
        }
        return;
    }
    if (TFm_Page* current = PageByName(page); current && current->OnExit()) current->OnExit()(MasterForm());
    FinishingActions(1);
}

void TFm_Frame_Manager::FinishingActions(int from) {
    if (navigation_ && navigation_->finish) {
        navigation_->finish(*this, from);
    } else {
        shell::Application.Terminate();
    }
}

void TFm_Frame_Manager::ManageAirnookDesktopShortcut(bool remove) {
    if (remove && navigation_ && navigation_->remove_shortcut) navigation_->remove_shortcut(*this);
}

}  // namespace wiz::wizard
