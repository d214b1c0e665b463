#include "pages/page_end_ok.h"

#include "base/text.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "wizard/frame_manager.h"

namespace wiz::pages {

using shell::AppData;

TFm_End_OK::TFm_End_OK() : wizard::TFm_Page("Fm_End_OK", "End_OK", "Frame_End_OK", "TFm_End_OK") {
    HTML_Text = &Add<ui::HtmlLabel>(
        "HTML_Text",
        "Votre ordinateur est maintenant connecté en WiFi à la Pellbox THD.<BR>Cliquez sur \" Suivant > \" pour "
        "finaliser l'installation.");
    HTML_Text->SetBounds(16, 8, 441, 200);
}

bool TFm_End_OK::AssistantAvailable() const {
    wizard::TFm_Frame_Manager* m = wizard::FrameManager();
    if (!m) return false;
    const shell::LangTable& t = m->LangLinked;
    if (!SameText(t.GetConfigString("Param_Launch_VQA"), "True")) return false;
    std::string path = AppData().PathExe + t.GetConfigString("Param_VQA_Path") + t.GetConfigString("Param_VQA_EXE");
    return ThePc().files->FileExists(path);
}

void TFm_End_OK::DoOnBeforeDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnBeforeDisplay(sender);
    const char* road = AppData().JumpStartMode ? "JumpStart" : AppData().EthernetChosen ? "Ethernet" : "Wep";
    bool vqa = AssistantAvailable();
    CodeSite.Send("VQA Available", vqa);
    std::string title = Str(std::string("Title_") + road);
    std::string text = Str(std::string("Text_") + road + (vqa ? "" : "_NoVQA"));
    if (Manager()) Manager()->SetTitlePage(title);
    HTML_Text->Clear();
    HTML_Text->AddLine(text);
}

void TFm_End_OK::DoOnAfterDisplay(ui::Control* sender) {
    wizard::TFm_Page::DoOnAfterDisplay(sender);
    Refresh();
}

}  // namespace wiz::pages
