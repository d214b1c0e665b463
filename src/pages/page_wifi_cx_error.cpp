#include "pages/page_wifi_cx_error.h"

namespace wiz::pages {

TFm_WiFi_Cx_Error::TFm_WiFi_Cx_Error()
    : wizard::TFm_Page("Fm_WiFi_Cx_Error", "WiFi_Cx_Error", "Frame_WiFi_Cx_Error", "TFm_WiFi_Cx_Error") {
    Img_Warning = &Add<ui::Picture>("Img_Warning");
    Img_Warning->SetBounds(16, 16, 64, 64);
    Img_Warning->SetVisible(false);
    HTML_Title = &Add<ui::HtmlLabel>("HTML_Title", "<FONT size=\"12\"><B>ERREUR DE CONNEXION WIFI</B></FONT>");
    HTML_Title->SetBounds(16, 16, 441, 24);
    HTML_Text = &Add<ui::HtmlLabel>(
        "HTML_Text",
        "<FONT color=\"#FF0000\"><B>ERREUR : </B></FONT>la connexion sans fil avec la Pellbox THD n'a pas été "
        "établie.<BR><BR>Veuillez cliquer sur le bouton \" Quitter \" pour quitter l'application.<BR><BR>Si rien ne "
        "change, veuillez :<BR>1. débrancher l'alimentation de la Pellbox THD,<BR>2. cliquer sur le bouton \" "
        "Quitter \" pour quitter l'application,<BR>3. patienter 2 minutes puis relancer l'application à l'aide du "
        "raccourci présent sur le bureau de votre ordinateur.");
    HTML_Text->SetBounds(16, 56, 441, 200);
}

}  // namespace wiz::pages
