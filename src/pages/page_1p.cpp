#include "pages/page_1p.h"

#include "pages/page_parts.h"
#include "shell/app_data.h"

namespace wiz::pages {

using shell::AppData;

TFm_1p::TFm_1p() : wizard::TFm_Page("Fm_1p", "1p", "Frame_1p", "TFm_1p") {
    form_text_ =
        "Branchez votre téléphone sur votre prise téléphonique mural en utilisant un filtre ADSL (fourni avec "
        "votre Pellbox).<BR>Important : vous devez utiliser un filtre ADSL pour chaque téléphone que vous souhaitez "
        "brancher.";
    HTML_Text = &Add<ui::HtmlLabel>("HTML_Text", form_text_);
    HTML_Text->SetBounds(16, 8, 441, 120);
    FlashPlayer = &AddFlashPlayer(*this, 140);
    FlashPlayer->SetVisible(false);
}

void TFm_1p::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    switch (AppData().PlayerMode) {
        case shell::kPlayer1P: HTML_Text->SetCaption(Str("Text_1P")); break;
        case shell::kPlayer2P: HTML_Text->SetCaption(Str("Text_2P1P")); break;
        case shell::kPlayer3P: HTML_Text->SetCaption(Str("Text_3P1P")); break;
        default: HTML_Text->SetCaption(form_text_); break;  // no offer: the page's own text
    }
}

void TFm_1p::DoOnAfterDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnAfterDisplay(sender);
    Refresh();
}

void TFm_1p::DoOnDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnDisplay(sender);
    StartMovie(*FlashPlayer);
}

void TFm_1p::DoOnExit(ui::Control* sender) {
    wizard::TFm_Page::DoOnExit(sender);
    StopMovie(*FlashPlayer);
}

}  // namespace wiz::pages
