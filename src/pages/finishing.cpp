#include "pages/finishing.h"

#include "base/text.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/tools.h"
#include "wifi/wifi_manager.h"
#include "wizard/frame_manager.h"

namespace wiz::pages {

using shell::AppData;
using wizard::TFm_Frame_Manager;

namespace {
std::string Str(const TFm_Frame_Manager& m, const std::string& key) { return m.LangLinked.GetConfigString(key); }
}  // namespace

void FinishingActions(TFm_Frame_Manager& m, int from) {
    TraceChannel& CodeSite = m.CodeSite;
    if (from <= 1 && m.ActivePageName() == "Page_End_OK" && SameText(Str(m, "Param_IE_HomePage_Active"), "True")) {
        std::string url = Str(m, "Param_IE_HomePage");
        CodeSite.Send("Set IE HomePage : " + url);
        shell::SetIEStartPage(url);
    }
    if (from <= 2) RemoveResumeShortcut(m);
    if (from <= 3 && SameText(Str(m, "Param_Launch_VQA"), "True")) {
        std::string path = AppData().PathExe + Str(m, "Param_VQA_Path") + Str(m, "Param_VQA_EXE");
        std::string line = "Launch VQA : " + path + " " + Str(m, "Param_VQA_CL");
        CodeSite.Send(line);
        if (ThePc().files->FileExists(path)) {
            CodeSite.Send(line);
            shell::RunProgram(path, Str(m, "Param_VQA_CL"));
        } else {
            CodeSite.Error("Can not find VQA!!");
        }
    }
    if (from <= 4 && wifi::WiFiManagerSlot()) {
        if (wifi::WiFiManagerSlot()->SkyletNeeded() && SameText(Str(m, "Param_Launch_SL"), "True")) {
            std::string path = AppData().PathExe + Str(m, "Param_SL_Path") + Str(m, "Param_SL_EXE");
            std::string line = "Launch SL : " + path + " " + Str(m, "Param_SL_CL");
            CodeSite.Send(line);
            if (ThePc().files->FileExists(path)) {
                CodeSite.Send(line);
                shell::RunProgram(path, Str(m, "Param_SL_CL"));
            } else {
                CodeSite.Error("Can not find SL!!");
            }
        } else {
            CodeSite.Send("No need to Launch Skylet");
        }
    }
    shell::Application.Terminate();
}

void RemoveResumeShortcut(TFm_Frame_Manager& m) { DeleteDesktopShortcut(m, Str(m, "Param_IconName_AK")); }

bool DeleteDesktopShortcut(TFm_Frame_Manager& m, const std::string& name) {
    TraceChannel& CodeSite = m.CodeSite;
    TraceScope scope(CodeSite, "Frame Manager - DeleteDesktopShortcut");
    CodeSite.Send("Delete Desktop ShortCut = " + name);
    platform::Registry& reg = *ThePc().registry;
    platform::RegKey key;
    std::string folder;
    platform::Hive hive = AppData().IsVista ? platform::Hive::LocalMachine : platform::Hive::CurrentUser;
    const char* value_name = AppData().IsVista ? "Common Desktop" : "Desktop";
    if (reg.OpenKey(hive, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                    platform::RegAccess::Read, false, &key) == platform::kErrorSuccess) {
        platform::RegValue v;
        if (reg.QueryValue(key, value_name, &v) == platform::kErrorSuccess) folder = v.text;
        reg.CloseKey(key);
    }
    // Without the desktop folder there is nothing to delete: the shortcut is
    // looked for on the desktop only, and the name is a file name, not a path.
    if (folder.empty()) {
        CodeSite.Warning("Desktop Folder Not Found");
        return false;
    }
    if (name.empty() || name.find_first_of("\\/:") != std::string::npos) {
        CodeSite.Warning("ShortCut Name Refused = " + name);
        return false;
    }
    std::string file = folder + "\\" + name + ".lnk";
    CodeSite.Send("Deleting Icone File = " + file);
    if (ThePc().files->FileExists(file)) {
        ThePc().files->DeleteFile(file);
        CodeSite.Send("Destroy Shell Link !");
        return true;
    }
    return false;
}

}  // namespace wiz::pages
