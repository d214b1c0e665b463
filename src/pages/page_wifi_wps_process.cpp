#include "pages/page_wifi_wps_process.h"

#include "base/text.h"
#include "pages/page_parts.h"
#include "pages/wps_details.h"
#include "wps/wps_manager.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/form_wait.h"
#include "wizard/frame_manager.h"

namespace wiz::pages {

using shell::AppData;

namespace {
constexpr std::int32_t kDefaultTimeOutSec = 60;
constexpr std::uint32_t kStepMs = 1000;
}  // namespace

TFm_WiFi_WPS_Process::TFm_WiFi_WPS_Process()
    : wizard::TFm_Page("Fm_WiFi_WPS_Process", "WiFi_WPS_Process", "Frame_WiFi_WPS_Process", "TFm_WiFi_WPS_Process"),
      RegistrationTimerLimit(Loop(), kDefaultTimeOutSec * 1000u),
      RegistrationStepTimer(Loop(), kStepMs) {
    Html_Text = &Add<ui::HtmlLabel>("Html_Text",
                                    "<b>Appuyez 1 fois</b> sur le bouton WiFi situé en façade de votre Pellbox THD.");
    Html_Text->SetBounds(16, 4, 441, 32);
    FlashPlayer = &AddFlashPlayer(*this, 38);
    Html_TextLed = &Add<ui::HtmlLabel>(
        "Html_TextLed",
        "Le voyant WiFi de votre Pellbox THD se met à clignoter.<BR>Si le voyant ne clignote pas, recommencez "
        "l'opération.");
    Html_TextLed->SetBounds(16, 164, 441, 36);
    Html_TextProgressBar =
        &Add<ui::HtmlLabel>("Html_TextProgressBar", "En attente de l'appui sur le bouton WiFi de votre Pellbox THD.");
    Html_TextProgressBar->SetBounds(16, 204, 441, 20);
    PBEngine = &Add<ui::ProgressBar>("PBEngine");
    PBEngine->SetBounds(16, 228, 441, 18);
    DetailsBox details = AddDetailsBox(*this, 256);
    GB_WPS_Info = details.GB_WPS_Info;
    LWPS_Info_DeviceData = details.LWPS_Info_DeviceData;
    LWPS_Info_SSIDData = details.LWPS_Info_SSIDData;
    RegistrationStepTimer.OnTimer = [this] { RegistrationStepTimerTimer(); };
    RegistrationTimerLimit.OnTimer = [this] { RegistrationTimerLimitTimer(); };
}

std::uint32_t TFm_WiFi_WPS_Process::RegistrationTimeOutMs() const {
    std::int32_t sec = StrToIntDef(Str("WPS_Registration_TimeOut_Sec"), kDefaultTimeOutSec);
    // A limit must lie ahead: zero or less counts as no usable value.
    if (sec <= 0) sec = kDefaultTimeOutSec;
    return static_cast<std::uint32_t>(sec) * 1000u;
}

void TFm_WiFi_WPS_Process::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    ShowWpsMovieAndChoice(*FlashPlayer, *LWPS_Info_DeviceData, *LWPS_Info_SSIDData);
}

void TFm_WiFi_WPS_Process::DoOnDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnDisplay(sender);
    StartMovie(*FlashPlayer);
}

void TFm_WiFi_WPS_Process::DoOnAfterDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnAfterDisplay(sender);
    Refresh();
    wps::WpsManager* engine = wps::WpsManagerSlot().Get();
    bool started = engine && engine->Engine_Start();
    CodeSite.Send("Engine Started", started);
    if (!started) return;
    std::uint32_t t = RegistrationTimeOutMs();
    CodeSite.Send("Registration TimeOut (ms)", static_cast<long long>(t));
    RegistrationTimerLimit.SetInterval(t);
    PBEngine->SetMax(static_cast<int>((t + 500) / 1000));
    PBEngine->SetPosition(0);
    RegistrationTimerLimit.SetEnabled(true);
    RegistrationStepTimer.SetEnabled(true);
}

void TFm_WiFi_WPS_Process::EndRegistration() {
    RegistrationTimerLimit.SetEnabled(false);
    RegistrationStepTimer.SetEnabled(false);
    PBEngine->SetPosition(0);
    if (wps::WpsManager* engine = wps::WpsManagerSlot().Get()) engine->Engine_Stop();
}

void TFm_WiFi_WPS_Process::RegistrationStepTimerTimer() {
    if (PBEngine->Position() < PBEngine->Max()) PBEngine->StepIt();
    wps::WpsManager* engine = wps::WpsManagerSlot().Get();
    if (!engine || !engine->ProtocolSucceeded()) return;
    TraceScope scope(CodeSite, "Frame " + Label() + " - Protocol Succeeded");
    EndRegistration();
    wizard::TFm_Frame_Manager* m = Manager();
    if (!engine->CredentialsRetrieved()) {
        CodeSite.Warning("No usable credentials");
        if (m) m->GOFrame("Page_WiFi_Warning_Secu", false, true, true, false, false);
        return;
    }
    if (!shell::Show_FormWait(Str("Msg_Wait_CreateProfile"))) {
        shell::Close_FormWait();
        return;  // the program is ending
    }
    // A profile that could not be stored does not stop the road: the check
    // page tells whether the PC reaches the box.
    CodeSite.Send("WPS Profile Created", engine->Create_WPS_Profile());
    shell::Close_FormWait();
    if (!m) return;
    switch (AppData().PlayerMode) {
        case shell::kPlayerNone: m->GOFrame("Page_Check", false, true, false, false, false); break;
        case shell::kPlayer1P: m->GOFrame("Page_1P", false, true, true, false, false); break;
        case shell::kPlayer2P:
        case shell::kPlayer3P: m->GOFrame("Page_2P", false, true, true, false, false); break;
        default: break;
    }
}

void TFm_WiFi_WPS_Process::RegistrationTimerLimitTimer() {
    EndRegistration();
    CodeSite.Send("...Engine Time Out");
    wps::WpsManager* engine = wps::WpsManagerSlot().Get();
    if ((!engine || !engine->ProtocolSucceeded()) && Manager())
        Manager()->GOFrame("Page_WiFi_Warning_Secu", false, true, true, false, false);
}

bool TFm_WiFi_WPS_Process::CanExit() {
    TraceScope scope(CodeSite, "Frame " + Label() + " - CanExit");
    if (wps::WpsManager* engine = wps::WpsManagerSlot().Get()) engine->Engine_Stop();
    return true;
}

void TFm_WiFi_WPS_Process::DoOnExit(ui::Control* sender) {
    wizard::TFm_Page::DoOnExit(sender);
    RegistrationTimerLimit.SetEnabled(false);
    RegistrationStepTimer.SetEnabled(false);
    StopMovie(*FlashPlayer);
}

void TFm_WiFi_WPS_Process::ReleaseFrame() {
    TraceScope scope(CodeSite, "Frame Generic - ReleaseFrame");
    if (RegistrationTimerLimit.Enabled() || RegistrationStepTimer.Enabled()) EndRegistration();
}

}  // namespace wiz::pages
