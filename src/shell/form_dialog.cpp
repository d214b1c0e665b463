#include "shell/form_dialog.h"

#include "shell/main_window_links.h"
#include "shell/skin.h"
#include "ui/ui_host.h"

namespace wiz::shell {

namespace {
TFormDialog* g_form_dialog = nullptr;
}

TFormDialog* FormDialog() { return g_form_dialog; }

TFormDialog::TFormDialog() : ui::Form("FormDialog", "") {
    SetBounds(0, 0, 380, 154);
    SetSkin(ResourceBitmap("DialogSkin"));
    LTitleWindow = &AddWindowTitle(*this, "LTitleWindow", "");
    ImageIcon = &Add<ui::Picture>("ImageIcon");
    ImageIcon->SetBounds(8, 40, 32, 32);
    HTML_Text = &Add<ui::HtmlLabel>("HTML_Text");
    HTML_Text->SetBounds(64, 42, 297, 57);
    BYes = &Add<ui::GlassButton>("BYes", "Oui");
    BYes->SetBounds(40, 113, 100, 32);
    BOK = &Add<ui::GlassButton>("BOK", "OK");
    BOK->SetBounds(144, 113, 100, 32);
    BNo = &Add<ui::GlassButton>("BNo", "Non");
    BNo->SetBounds(248, 113, 100, 32);
    for (ui::GlassButton* b : {BYes, BOK, BNo}) b->SetVisible(false);
    BYes->OnClick = [this](ui::Control&) { SetModalResult(ui::kMrYes); };
    BOK->OnClick = [this](ui::Control&) { SetModalResult(ui::kMrOk); };
    BNo->OnClick = [this](ui::Control&) { SetModalResult(ui::kMrNo); };
    OnEnterKey = [this](ui::Form&) {
        if (BOK->Visible()) BOK->UserClick();
        else BYes->UserClick();
    };
    OnEscapeKey = [this](ui::Form&) {
        if (BOK->Visible()) BOK->UserClick();
        else BNo->UserClick();
    };
    LoadBuiltIn(Strings);
    Strings.OnCaption = [this](const std::string& control, const std::string& caption) {
        if (ui::Control* c = Find(control)) c->SetCaption(caption);
    };
    if (MainWindow().dispatcher) MainWindow().dispatcher->Link(&Strings);
}

int ShowDialog(const std::string& title, const std::string& text, int kind, bool ok_only) {
    std::unique_ptr<TFormDialog> owned;
    if (!g_form_dialog) {
        owned = std::make_unique<TFormDialog>();
        g_form_dialog = owned.get();
    }
    // The slot is emptied however the modal run ends (an error inside it included).
    struct SlotGuard {
        bool owner;
        ~SlotGuard() {
            if (owner) g_form_dialog = nullptr;
        }
    } guard{owned != nullptr};
    TFormDialog& f = *g_form_dialog;
    f.SetShapeMask(ResourceBitmap("DialogShaper"));
    f.LTitleWindow->SetCaption(title);
    const char* icon = kind == kDialogWarning       ? "dWarning"
                       : kind == kDialogInformation ? "dInformation"
                       : kind == kDialogError       ? "dError"
                                                    : nullptr;
    f.ImageIcon->SetPicture(icon ? ResourceBitmap(icon) : nullptr);
    f.BOK->SetVisible(ok_only);
    f.BYes->SetVisible(!ok_only);
    f.BNo->SetVisible(!ok_only);
    if (f.LTitleWindow->Caption().empty()) {
        const char* key = kind == kDialogWarning       ? "Title_Warning"
                          : kind == kDialogInformation ? "Title_Information"
                          : kind == kDialogError       ? "Title_Error"
                                                       : nullptr;
        if (key) f.LTitleWindow->SetCaption(f.Strings.GetConfigString(key));
    }
    f.HTML_Text->SetCaption(text);
    f.SetCaption(f.LTitleWindow->Caption());
    return f.ShowModal();
}

}  // namespace wiz::shell
