#include "pages/page_wifi_warning_secu.h"

#include "pages/page_parts.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/form_wait.h"
#include "wps/wps_manager.h"
#include "wizard/frame_manager.h"

namespace wiz::pages {

TFm_WiFi_Warning_Secu::TFm_WiFi_Warning_Secu()
    : wizard::TFm_Page("Fm_WiFi_Warning_Secu", "WiFi_Warning_Secu", "Frame_WiFi_Warning_Secu",
                       "TFm_WiFi_Warning_Secu") {
    Img_Warning = &Add<ui::Picture>("Img_Warning");
    Img_Warning->SetBounds(16, 16, 64, 64);
    Html_TextEasyWiFi = &Add<ui::HtmlLabel>(
        "Html_TextEasyWiFi",
        "<FONT SIZE=\"12\"><B>La tentative de raccordement en WiFi n'a pas abouti.</B></FONT><BR><BR>Vous pouvez "
        "procéder manuellement au raccordement WiFi de votre ordinateur à votre Pellbox. L'assistant continuera à "
        "vous guider dans ces étapes. Pour raccorder en WiFi manuellement, cliquez sur \" Suivant > \".<BR><BR>Pour "
        "effectuer une nouvelle tentative de raccordement en WiFi, cliquez sur \" Recommencer \".");
    Html_TextEasyWiFi->SetBounds(96, 16, 361, 200);
    BRestartEasyWiFi = &Add<ui::GlassButton>("BRestartEasyWiFi", "Recommencer");
    BRestartEasyWiFi->SetBounds(96, 232, 120, 32);
    BRestartEasyWiFi->SetHandCursor(true);
    BRestartEasyWiFi->OnClick = [this](ui::Control&) { BRestartEasyWiFiClick(); };
}

void TFm_WiFi_Warning_Secu::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    LoadPicture(*Img_Warning, "", "WARNING");
}

void TFm_WiFi_Warning_Secu::BRestartEasyWiFiClick() {
    TraceScope scope(CodeSite, "Frame WiFi_Warning_Secu - BRestartEasyWiFiClick");
    shell::AppData().JumpStartMode = true;
    if (!shell::Show_FormWait(Str("Msg_Wait_RefreshDevice"))) {
        shell::Close_FormWait();
        return;  // the program is ending
    }
    if (wps::WpsManager* wps = wps::WpsManagerSlot().Get()) {
        // Its selected adapter, restarted before the new attempt.
        const bool refreshed = wps->Refresh_Adapter_Config("");
        if (shell::Application.Terminated()) {
            shell::Close_FormWait();
            return;  // the program is ending
        }
        CodeSite.Send("Refresh_Adapter_Config", refreshed);
    } else {
        CodeSite.Send("None WPS Manager : no adapter to refresh");
    }
    shell::Close_FormWait();
    if (Manager()) Manager()->GOFrame("Page_Welcome", false, true, true, false, false);
}

}  // namespace wiz::pages
