#include "pages/page_eth_deviceselector.h"

#include "base/text.h"
#include "platform/pc.h"
#include "platform/processes.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/form_dialog.h"
#include "shell/form_wait.h"
#include "shell/tools.h"
#include "wizard/frame_manager.h"

namespace wiz::pages {

using namespace netconfig;

namespace {

constexpr std::size_t kMaxEntryLength = 60;
constexpr std::size_t kCutEntryLength = 57;

}  // namespace

std::string DeviceListEntry(const std::string& description) {
    if (Utf8Length(description) <= kMaxEntryLength) return description;
    return Utf8Left(description, kCutEntryLength) + "...";
}

TFm_Eth_DeviceSelector::TFm_Eth_DeviceSelector()
    : wizard::TFm_Page("Fm_Eth_DeviceSelector", "Eth_DeviceSelector", "Frame_Eth_DeviceSelector",
                       "TFm_Eth_DeviceSelector") {
    HTML_TextHaut = &Add<ui::HtmlLabel>(
        "HTML_TextHaut",
        "Plusieurs interfaces réseau sont détectées branchées sur votre ordinateur.<BR><BR>Conservez uniquement "
        "branchée celle raccordée à votre Pellbox THD puis cliquez sur \" Suivant > \".");
    HTML_TextHaut->SetBounds(16, 16, 441, 64);
    HTML_TextList = &Add<ui::HtmlLabel>("HTML_TextList", "Liste des interfaces réseau actives sur votre ordinateur :");
    HTML_TextList->SetBounds(16, 96, 441, 24);
    HTML_Text_Device = &Add<ui::HtmlLabel>("HTML_Text_Device");
    HTML_Text_Device->SetBounds(16, 128, 441, 232);
}

bool TFm_Eth_DeviceSelector::Process_Eth_Device(const std::string& target_devices, TNetConfigStatus& status) {
    TraceScope scope(CodeSite, "Frame Eth_DeviceSelector - Process_Eth_Device");
    status = NCE_None;
    shell::FormWaitScope wait(Str("Msg_Wait_ConfigDevice"));
    if (!wait.Going()) return false;  // the program is ending
    // Without a set-up module no adapter can qualify.
    std::unique_ptr<netconfig::NetworkSetup> network = netconfig::NetworkSetupFactory::Create();
    if (!network) {
        CodeSite.Error("Network Setup Module not created");
        return false;
    }
    network->SetCodeSiteSpeak(CodeSite.Enabled());
    bool result = network->Setup_Network_Config(status, target_devices);
    CodeSite.Send("Setup_Network_Config", result);
    CodeSite.Send("Status", std::string_view(NetConfigStatusName(status)));
    if (status == NCE_MorethanOne || status == NCE_One_ToCheck) {
        HTML_Text_Device->Clear();
        for (const std::string& entry : network->DeviceList())
            HTML_Text_Device->AddLine("<IND x=\"20\"><LI><b>" + DeviceListEntry(entry) + "</LI></b>");
        result = false;
    }
    return result;
}

void TFm_Eth_DeviceSelector::NoDevice() {
    shell::ShowDialog("", Str("MsgNoDevice_Text"), shell::kDialogWarning, true);
    if (Manager()) Manager()->GOFrame("Page_Eth_Info", false, true, true, false, true);
}

void TFm_Eth_DeviceSelector::GoByPlayerMode() {
    wizard::TFm_Frame_Manager* m = Manager();
    if (!m) return;
    switch (shell::AppData().PlayerMode) {
        case shell::kPlayerNone: m->GOFrame("Page_Check", false, true, false, false, false); break;
        case shell::kPlayer1P: m->GOFrame("Page_1P", false, true, true, false, false); break;
        case shell::kPlayer2P:
        case shell::kPlayer3P: m->GOFrame("Page_2P", false, true, true, false, false); break;
        default: CodeSite.Warning("Unknown Player Mode"); break;
    }
}

void TFm_Eth_DeviceSelector::StopSkylet() {
    TraceScope scope(CodeSite, "Frame Eth_DeviceSelector - StopSkylet");
    std::string name = Manager() ? Manager()->LangLinked.GetConfigString("Param_Skylet_Exename") : std::string();
    // Only a program of the program's folder is started: the setting names a file, not a path.
    std::string file = ExtractFileName(name);
    if (!file.empty() && file.find('"') == std::string::npos && shell::ProcessExists(name)) {
        std::string command = "\"" + shell::AppData().PathExe + file + "\" -q";
        CodeSite.Send("Skylet Process Detected => Stop : " + command);
        shell::RunAndWait(command, platform::kSwShowNormal);
    } else {
        CodeSite.Send("Skylet Process Not Detected = " + name);
    }
    CodeSite.Send("Delete Skylet Autorun", shell::DeleteSkyletAutorun());
}

bool TFm_Eth_DeviceSelector::CanEnter() {
    TraceScope scope(CodeSite, "Frame Eth_DeviceSelector - CanEnter");
    TNetConfigStatus status = NCE_None;
    Process_Eth_Device(Str("Param_NetDevice_Default"), status);
    // The set-up's end (its wait window closed) and what follows (the next
    // page's switch) each in a loop turn of their own.
    Loop().ProcessMessages();
    if (shell::Application.Terminated()) return false;  // the program is ending
    switch (status) {
        case NCE_None: NoDevice(); return false;
        case NCE_One:
            StopSkylet();
            GoByPlayerMode();
            return false;
        case NCE_MorethanOne: return true;
        case NCE_One_ToCheck: GoByPlayerMode(); return false;
    }
    return false;
}

bool TFm_Eth_DeviceSelector::CanExit() {
    TraceScope scope(CodeSite, "Frame Eth_DeviceSelector - CanExit");
    TNetConfigStatus status = NCE_None;
    const bool ok = Process_Eth_Device(Str("Param_NetDevice_Default"), status);
    if (shell::Application.Terminated()) return false;  // the program is ending
    if (ok) return true;
    if (status == NCE_None) NoDevice();
    return false;
}

}  // namespace wiz::pages
