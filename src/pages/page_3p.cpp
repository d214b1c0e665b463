#include "pages/page_3p.h"

#include "pages/page_parts.h"

namespace wiz::pages {

TFm_3p::TFm_3p() : wizard::TFm_Page("Fm_3p", "3p", "Frame_3p", "TFm_3p") {
    HTML_Text = &Add<ui::HtmlLabel>(
        "HTML_Text",
        "Pour le branchement de votre décodeur TV THD à votre téléviseur, reportez vous au guide d'installation "
        "rapide qui vous a été fourni avec votre décodeur TV THD et suivez les étapes décrites.<BR><BR>Si vous ne "
        "possédez plus votre guide d'installation rapide du décodeur TV THD, vous pourrez le retrouver dans la "
        "rubrique \"Configuration\" de votre Assistant Pellbox THD.");
    HTML_Text->SetBounds(16, 8, 441, 150);
    ImgPoster = &Add<ui::Picture>("ImgPoster");
    ImgPoster->SetBounds(86, 176, 300, 150);
    ImgPoster->SetCenter(true);
}

void TFm_3p::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    LoadPicture(*ImgPoster, "Poster", "Poster");
}

void TFm_3p::DoOnAfterDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnAfterDisplay(sender);
    Refresh();
}

}  // namespace wiz::pages
