#include "pages/page_wifi_svc_error.h"

#include "pages/page_parts.h"
#include "shell/form_dialog.h"

namespace wiz::pages {

TFm_WiFi_Warning_Svc::TFm_WiFi_Warning_Svc()
    : wizard::TFm_Page("Fm_WiFi_Warning_Svc", "WiFi_Warning_Svc", "Frame_WiFi_Warning_Svc", "TFm_WiFi_Warning_Svc") {
    Img_Warning = &Add<ui::Picture>("Img_Warning");
    Img_Warning->SetBounds(16, 16, 64, 64);
    Html_TextSvcError = &Add<ui::HtmlLabel>(
        "Html_TextSvcError",
        "Le gestionnaire de réseau WiFi Windows n'est pas utilisé. Nous avons identifié qu'un gestionnaire de "
        "réseau WiFi propriétaire déjà installé sur votre ordinateur empêche la poursuite de l'installation avec le "
        "gestionnaire de réseau WiFi Windows.<BR><BR>Cliquez sur \" Quitter \" pour réaliser une installation "
        "manuelle avec le gestionnaire de réseau WiFi déjà installé sur votre poste.");
    Html_TextSvcError->SetBounds(96, 16, 361, 200);
}

void TFm_WiFi_Warning_Svc::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    LoadPicture(*Img_Warning, "", "WARNING");
}

void TFm_WiFi_Warning_Svc::DoOnAfterDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnAfterDisplay(sender);
    Refresh();
    if (shown_before_) {
        shell::ShowDialog("", Str("MsgWarning_Text"), shell::kDialogWarning, true);
    } else {
        shown_before_ = true;
    }
}

}  // namespace wiz::pages
