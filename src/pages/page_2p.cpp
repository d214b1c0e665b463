#include "pages/page_2p.h"

#include "pages/page_parts.h"
#include "shell/lang_table.h"

namespace wiz::pages {

TFm_2p::TFm_2p() : wizard::TFm_Page("Fm_2p", "2p", "Frame_2p", "TFm_2p") {
    // The text, then an empty line.
    HTML_Text = &Add<ui::HtmlLabel>(
        "HTML_Text",
        std::string("Branchez l'adaptateur téléphonique (fourni avec votre Pellbox THD) sur le port<BR>téléphonique "
                    "gris situé au dos de votre Pellbox THD.<BR><BR>Branchez ensuite votre téléphone sur "
                    "l'adaptateur téléphonique.") +
            shell::kLineBreak);
    HTML_Text->SetBounds(16, 8, 441, 100);
    FlashPlayer = &AddFlashPlayer(*this, 124);
}

void TFm_2p::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    LoadMovie(*FlashPlayer, "FLASH_2P");
    // A loaded movie plays at once (the page manager never fires OnDisplay).
    StartMovie(*FlashPlayer);
}

void TFm_2p::DoOnAfterDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnAfterDisplay(sender);
    Refresh();
}

void TFm_2p::DoOnDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnDisplay(sender);
    StartMovie(*FlashPlayer);
}

void TFm_2p::DoOnExit(ui::Control* sender) {
    wizard::TFm_Page::DoOnExit(sender);
    StopMovie(*FlashPlayer);
}

}  // namespace wiz::pages
