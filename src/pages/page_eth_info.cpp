#include "pages/page_eth_info.h"

#include "pages/page_parts.h"

namespace wiz::pages {

TFm_Eth_Info::TFm_Eth_Info() : wizard::TFm_Page("Fm_Eth_Info", "Eth_Info", "Frame_Eth_Info", "TFm_Eth_Info") {
    HTML_Text = &Add<ui::HtmlLabel>(
        "HTML_Text",
        "Vérifiez que vous avez correctement raccordé votre Pellbox THD à votre ordinateur comme indiqué ci-dessous "
        "puis cliquez sur \" Suivant > \".");
    HTML_Text->SetBounds(16, 16, 441, 48);
    FlashPlayer = &AddFlashPlayer(*this, 96);
}

void TFm_Eth_Info::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    LoadMovie(*FlashPlayer, "FLASHETHERNET");
    // A loaded movie plays at once (the page manager never fires OnDisplay).
    StartMovie(*FlashPlayer);
}

void TFm_Eth_Info::DoOnDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnDisplay(sender);
    StartMovie(*FlashPlayer);
}

void TFm_Eth_Info::DoOnExit(ui::Control* sender) {
    wizard::TFm_Page::DoOnExit(sender);
    StopMovie(*FlashPlayer);
}

}  // namespace wiz::pages
