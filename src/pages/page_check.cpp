#include "pages/page_check.h"

#include "base/text.h"
#include "box/box_status_reader.h"
#include "pages/page_parts.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/form_wait.h"
#include "shell/tools.h"
#include "wizard/frame_manager.h"

namespace wiz::pages {

namespace {

constexpr std::int32_t kDefaultWait4WiFiSec = 10;
constexpr std::uint32_t kAttemptPauseMs = 1000;
constexpr std::uint32_t kBeforeEndMs = 2000;

// The reader for the call at hand (it lives for the whole run, but is never kept across a wait).
box::BoxStatusReader* Reader() { return box::BoxStatusReaderSlot().Get(); }

// The reader's calls wait through the loop: a quit answered meanwhile ends the page's work.
bool Ending() { return shell::Application.Terminated(); }

ui::TabSheet* AddSheet(ui::PageControl& pc, const char* name, const char* text_name, const char* text) {
    ui::TabSheet& sheet = pc.AddSheet(name);
    sheet.SetTabVisible(false);
    if (text_name) {
        ui::HtmlLabel& label = sheet.Add<ui::HtmlLabel>(text_name, text);
        label.SetBounds(8, 8, pc.Bounds().width - 16, pc.Bounds().height - 16);
    }
    return &sheet;
}

}  // namespace

TFm_Check::TFm_Check() : wizard::TFm_Page("Fm_Check", "Check", "Frame_Check", "TFm_Check") {
    auto add_row = [this](const char* img, const char* text, const char* caption, int top) -> Row {
        ui::Picture& p = Add<ui::Picture>(img);
        p.SetBounds(24, top, 24, 24);
        ui::HtmlLabel& t = Add<ui::HtmlLabel>(text, caption);
        t.SetBounds(56, top + 4, 401, 24);
        return {&p, &t};
    };
    Row box = add_row("Img_CheckBox", "HTML_Text_CheckBox", "Etape 1 : Pellbox THD en cours de détection...", 16);
    Row line =
        add_row("Img_CheckDDSvc", "HTML_Text_CheckDDSvc", "Etape 2 : vérification de la liaison câble en cours...", 52);
    Row web = add_row("Img_CheckDD", "HTML_Text_CheckDD",
                      "Etape 3 : vérification de votre connexion Internet en cours...", 88);
    Img_CheckBox = box.Img;
    HTML_Text_CheckBox = box.Text;
    Img_CheckDDSvc = line.Img;
    HTML_Text_CheckDDSvc = line.Text;
    Img_CheckDD = web.Img;
    HTML_Text_CheckDD = web.Text;

    PageC = &Add<ui::PageControl>("PageC");
    PageC->SetBounds(16, 128, 441, 184);
    TS_None = AddSheet(*PageC, "TS_None", nullptr, nullptr);
    TS_BoxError = AddSheet(
        *PageC, "TS_BoxError", "HTML_BoxError",
        "<B><U>Erreur :</U></B> la Pellbox THD n'a pas été détectée.<BR><BR>Pour poursuivre la configuration, "
        "votre ordinateur doit être raccordé à la Pellbox THD.<BR><BR>1. Veuillez vérifier que la Pellbox THD est "
        "bien allumée et que les voyants<BR>    \" Power\"  et \" Ethernet \" sont allumés et fixes.<BR>2. Veuillez "
        "vérifier que votre ordinateur est bien raccordé à la Pellbox THD.");
    TS_ADSLError = AddSheet(
        *PageC, "TS_ADSLError", "HTML_ADSLError",
        "<B><U>Erreur :</U></B> la liaison câble n'est pas détectée.<BR><BR>Veuillez débrancher puis rebrancher "
        "votre câble coaxial sur le port \" Câble \" situé au dos de votre Pellbox THD.<BR>Attendez environ une "
        "minute, puis vérifiez que le voyant \" Connexion \" est  bien allumé et fixe.<BR><BR>Veuillez ensuite "
        "cliquer sur \" Relancer le test \" pour contrôler à nouveau que votre connexion est établie.");
    TS_WebError = AddSheet(
        *PageC, "TS_WebError", "HTML_WebError",
        "<B><U>Avertissement :</U></B> Votre Pellbox THD est bien connectée mais le test de l'accès à Internet "
        "n'a pas abouti.<BR><BR>Cliquez sur \" Relancer le test \" pour pouvoir contrôler à nouveau votre "
        "connexion.<BR><BR>Si le problème persiste, vous pouvez néanmoins continuer votre installation en "
        "cliquant sur le bouton \" Suivant > \".");
    PageC->SetActivePage("TS_None");
    PageC->SetVisible(false);

    BRestart_Test = &Add<ui::GlassButton>("BRestart_Test", "Relancer le test");
    BRestart_Test->SetBounds(166, 324, 140, 32);
    BRestart_Test->SetHandCursor(true);
    BRestart_Test->SetVisible(false);
    BRestart_Test->OnClick = [this](ui::Control&) { BRestart_TestClick(); };
}

std::uint32_t TFm_Check::Wait4WiFiDelay() const {
    const char* key = shell::AppData().IsVista ? "Param_Delay_Wait4WiFi_Vista_Sec" : "Param_Delay_Wait4WiFi_XP_Sec";
    std::int32_t sec = StrToIntDef(Str(key), kDefaultWait4WiFiSec);
    // A day at most; a negative delay makes a single attempt.
    if (sec < 0) sec = 0;
    if (sec > 24 * 3600) sec = 24 * 3600;
    return static_cast<std::uint32_t>(sec) * 1000u;
}

bool TFm_Check::CanEnter() {
    TraceScope scope(CodeSite, "Frame Check - CanEnter");
    if (shell::AppData().EthernetChosen) {
        CodeSite.Send("NONE Process Wait4WiFi (Ethernet)");
        return true;
    }
    if (!Reader()) {
        // Nothing to wait for: the check itself reports the box as silent.
        CodeSite.Error("NONE Process Wait4WiFi (None Box Status Reader)");
        return true;
    }
    shell::FormWaitScope wait(Str("Msg_Wait4WiFi"));
    if (!wait.Going()) return false;  // the program is ending
    const std::uint32_t delay = Wait4WiFiDelay();
    CodeSite.Send("Wait4WiFi Delay (ms)", static_cast<long long>(delay));
    const std::uint32_t t0 = Loop().TickCount();
    bool answered = false;
    int attempts = 0;
    do {
        box::BoxStatusReader* reader = Reader();
        answered = reader && reader->Process_QS_HTTP();
        ++attempts;
        if (!shell::PumpedWait(kAttemptPauseMs)) return false;  // the program is ending
    } while (!answered && Loop().TickCount() - t0 < delay);
    CodeSite.Send("Wait4WiFi Attempts", static_cast<long long>(attempts));
    CodeSite.Send("Wait4WiFi Box Answered", answered);
    return true;
}

void TFm_Check::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    for (Row row : {BoxRow(), LineRow(), WebRow()}) {
        row.Text->Hide();
        row.Img->Hide();
        row.Img->SetPicture(nullptr);
    }
    PageC->SetActivePage(TS_None->Name());
    PageC->Hide();
    BRestart_Test->Hide();
    if (wizard::TFm_Frame_Manager* m = Manager()) {
        m->BNext->Hide();
        m->BCancel->Show();
        m->BCancel->SetCaption(m->LangLinked.GetConfigString("Button_Cancel"));
    }
}

void TFm_Check::SetRow(Row row, const std::string& text_key, const char* picture) {
    row.Text->SetCaption(Str(text_key));
    LoadPicture(*row.Img, "", picture);
}

void TFm_Check::ShowRow(Row row, const std::string& text_key) {
    row.Text->Show();
    row.Img->Show();
    row.Text->SetCaption(Str(text_key));
    row.Text->Refresh();
}

void TFm_Check::ShowFailure(ui::TabSheet* sheet) {
    PageC->SetActivePage(sheet->Name());
    PageC->Show();
    BRestart_Test->Show();
    if (Manager()) Manager()->BCancel->Show();
}

void TFm_Check::DoOnAfterDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnAfterDisplay(sender);
    wizard::TFm_Frame_Manager* m = Manager();
    Refresh();
    PageC->SetActivePage(TS_None->Name());
    if (m) {
        m->BNext->Hide();
        m->BPrev->Hide();
        m->BCancel->Hide();
    }
    Refresh();
    ShowRow(BoxRow(), "CheckBox_Processing");

    // Step 1: the box answers (without a reader nothing can answer).
    if (!Reader()) CodeSite.Error("None Box Status Reader");
    const bool box_ok = Reader() && Reader()->Process_QS_HTTP();
    if (Ending()) return;
    if (!box_ok) {
        CodeSite.Warning("Check Box : Error");
        SetRow(BoxRow(), "CheckBox_Error", "Warning");
        ShowFailure(TS_BoxError);
        Repaint();
        return;
    }
    SetRow(BoxRow(), "CheckBox_OK", "Check_OK");
    ShowRow(LineRow(), "CheckADSL_Processing");

    // Step 2: the box's line is up.
    const bool line_ok = Reader() && Reader()->CheckADSL();
    if (Ending()) return;
    if (!line_ok) {
        CodeSite.Warning("Check ADSL : Error");
        SetRow(LineRow(), "CheckADSL_Error", "Warning");
        ShowFailure(TS_ADSLError);
        Refresh();
        return;
    }
    SetRow(LineRow(), "CheckADSL_Ok", "Check_OK");
    ShowRow(WebRow(), "CheckWeb_Processing");

    // Step 3: the web is reachable.
    const bool web_ok = Reader() && Reader()->CheckWeb();
    if (Ending()) return;
    if (web_ok) {
        SetRow(WebRow(), "CheckWeb_Ok", "Check_OK");
        if (!shell::PumpedWait(kBeforeEndMs)) return;  // the program is ending
        if (m) {
            m->BNext->Show();
            m->BNext->Click();
        }
    } else {
        CodeSite.Warning("Check Web : Error");
        SetRow(WebRow(), "CheckWeb_Error", "Warning");
        ShowFailure(TS_WebError);
        if (m) {
            m->BNext->Show();
            m->BPrev->Hide();
        }
    }
    Refresh();
}

void TFm_Check::BRestart_TestClick() {
    TraceScope scope(CodeSite, "Frame Check - BRestart_TestClick");
    ui::Control* sender = Manager() ? Manager()->MasterForm() : nullptr;
    if (OnBeforeDisplay()) OnBeforeDisplay()(sender);
    if (OnAfterDisplay()) OnAfterDisplay()(sender);
}

}  // namespace wiz::pages
