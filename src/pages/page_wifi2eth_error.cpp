#include "pages/page_wifi2eth_error.h"

#include "pages/page_parts.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/kit_switches.h"
#include "wizard/frame_manager.h"

namespace wiz::pages {

TFm_WiFi2Eth_Error::TFm_WiFi2Eth_Error()
    : wizard::TFm_Page("Fm_WiFi2Eth_Error", "WiFi2Eth_Error", "Frame_WiFi2Eth_Error", "TFm_WiFi2Eth_Error") {
    Img_Warning = &Add<ui::Picture>("Img_Warning");
    Img_Warning->SetBounds(16, 16, 64, 64);
    HTML_Text = &Add<ui::HtmlLabel>(
        "HTML_Text",
        "<FONT SIZE=12><B>La tentative de raccordement en WiFi n'a pas abouti.</B></FONT><BR><BR>Avant de procéder "
        "au raccordement en WiFi, nous vous recommandons au préalable de procéder à un raccordement filaire grâce "
        "au câble Ethernet.<BR><BR>Si vous n'avez pas déjà testé le raccordement par câble Ethernet, "
        "cliquez<BR>sur \" Raccorder en Ethernet \". Vous pourrez ensuite utiliser l'Assistant Pellbox THD pour le "
        "raccordement en WiFi.");
    HTML_Text->SetBounds(96, 16, 361, 184);
    BGo2Eth = &Add<ui::GlassButton>("BGo2Eth", "Raccorder en Ethernet");
    BGo2Eth->SetBounds(96, 212, 180, 32);
    BGo2Eth->SetHandCursor(true);
    BGo2Eth->OnClick = [this](ui::Control&) { BGo2EthClick(); };
    HTMLabel1 = &Add<ui::HtmlLabel>(
        "HTMLabel1",
        "Si vous souhaitez faire une nouvelle tentative de raccordement en WiFi, cliquez sur \" Suivant > \".");
    HTMLabel1->SetBounds(96, 264, 361, 48);
}

bool TFm_WiFi2Eth_Error::CanEnter() {
    TraceScope scope(CodeSite, "Frame WiFi2Eth_Error - CanEnter");
    if (shell::EthernetMode()) return true;
    CodeSite.Send("Ethernet Mode", false);
    if (Manager()) Manager()->GOFrame("Page_WiFi_Device_Error", false, false, true, true, false);
    return false;
}

void TFm_WiFi2Eth_Error::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    LoadPicture(*Img_Warning, "", "WARNING");
}

void TFm_WiFi2Eth_Error::BGo2EthClick() {
    TraceScope scope(CodeSite, "Frame WiFi2Eth_Error - BGo2EthClick");
    shell::AppData().EthernetChosen = true;
    Loop().StartPumpGapSection();
    if (Manager()) Manager()->GOFrame("Page_Eth_Info", true, true, true, false, true);
}

}  // namespace wiz::pages
