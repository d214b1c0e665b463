#include "pages/page_welcome.h"

#include "pages/page_parts.h"
#include "shell/kit_switches.h"

namespace wiz::pages {

TFm_Welcome::TFm_Welcome() : wizard::TFm_Page("Fm_Welcome", "Welcome", "Frame_Welcome", "TFm_Welcome") {
    HTML_Text = &Add<ui::HtmlLabel>(
        "HTML_Text",
        "Vérifiez que le WiFi de votre ordinateur est bien activé.<BR><BR>Vérifiez ensuite que le voyant WiFi de "
        "votre Pellbox THD est vert.");
    HTML_Text->SetBounds(16, 8, 441, 56);
    Img_Main = &Add<ui::Picture>("Img_Main");
    Img_Main->SetBounds(36, 76, 400, 200);
    Img_Main->SetCenter(true);
    HTML_Text2 = &Add<ui::HtmlLabel>("HTML_Text2", "Si le voyant WiFi est vert, cliquez sur \" Suivant > \".");
    HTML_Text2->SetBounds(16, 292, 441, 32);
}

void TFm_Welcome::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    LoadPicture(*Img_Main, "Assos_Process", "WiFiOn");
    // The dongle kit has its own LED to check.
    if (shell::DongleMode()) HTML_Text->SetCaption(Str("HTMLText_DongleText"));
}

void TFm_Welcome::DoOnAfterDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnAfterDisplay(sender);
    Refresh();
}

}  // namespace wiz::pages
