#include "pages/page_wifi_ssid_error.h"

#include "pages/page_parts.h"

namespace wiz::pages {

TFm_WiFi_SSID_Error::TFm_WiFi_SSID_Error()
    : wizard::TFm_Page("Fm_WiFi_SSID_Error", "WiFi_SSID_Error", "Frame_WiFi_SSID_Error", "TFm_WiFi_SSID_Error") {
    Img_Warning = &Add<ui::Picture>("Img_Warning");
    Img_Warning->SetBounds(16, 16, 64, 64);
    HTML_Text = &Add<ui::HtmlLabel>(
        "HTML_Text",
        "Avant d'effectuer une nouvelle tentative, vérifiez que :<BR><BR>1. Le voyant WiFi de votre Pellbox THD est "
        "vert,<BR>2. Le WiFi intégré de votre ordinateur est bien activé.<BR><BR><B>L'un des ces deux points n'est "
        "pas vérifié ?</B><BR>- Cliquez alors sur le bouton \" Quitter \",<BR>- Reprenez l'installation depuis le "
        "menu<BR>  \" démarrer> Programmes> Pellbox THD> WiFi> Configuration WiFi<BR>   THD\".<BR><BR><B>Ces deux "
        "points sont vérifiés ?</B><BR>- Redémarrez votre Pellbox THD. Pour cela, débranchez le cordon<BR>  "
        "d'alimentation de la Pellbox THD puis rebranchez le,<BR>- Patientez jusqu'à ce que les voyants \" Power \" "
        "et \" Connexion \" de<BR>  la Pellbox THD soient verts,<BR>- Cliquez alors sur le bouton \" Quitter \" puis "
        "reprenez l'installation depuis le<BR>  menu \" démarrer> Programmes> Pellbox THD> WiFi> "
        "Configuration<BR>  WiFi THD\".");
    HTML_Text->SetBounds(96, 16, 361, 344);
}

void TFm_WiFi_SSID_Error::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    LoadPicture(*Img_Warning, "", "Warning");
}

}  // namespace wiz::pages
