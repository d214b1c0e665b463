// What quitting does: the browser's start page on the last page, removal of
// the desktop shortcut that resumes the installation, the start of the two
// companion programs, and the end of the program.
#include "base/text.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/tools.h"
#include "wifi/wifi_manager.h"
#include "wizard/frame_manager.h"

namespace wiz::wizard {

using shell::AppData;

void TFm_Frame_Manager::FinishingActions(int from) {
    if (from <= 1 && ActivePageName() == "Page_End_OK" && SameText(Str("Param_IE_HomePage_Active"), "True")) {
        std::string url = Str("Param_IE_HomePage");
        CodeSite.Send("Set IE HomePage : " + url);
        shell::SetIEStartPage(url);
    }
    if (from <= 2) ManageAirnookDesktopShortcut(true);
    if (from <= 3 && SameText(Str("Param_Launch_VQA"), "True")) {
        std::string path = AppData.PathExe + Str("Param_VQA_Path") + Str("Param_VQA_EXE");
        std::string line = "Launch VQA : " + path + " " + Str("Param_VQA_CL");
        CodeSite.Send(line);
        if (ThePc().files->FileExists(path)) {
            CodeSite.Send(line);
            shell::RunProgram(path, Str("Param_VQA_CL"));
        } else {
            CodeSite.Error("Can not find VQA!!");
        }
    }
    if (from <= 4 && wifi::WiFiManagerSlot()) {
        if (wifi::WiFiManagerSlot()->SkyletNeeded() && SameText(Str("Param_Launch_SL"), "True")) {
            std::string path = AppData.PathExe + Str("Param_SL_Path") + Str("Param_SL_EXE");
            std::string line = "Launch SL : " + path + " " + Str("Param_SL_CL");
            CodeSite.Send(line);
            if (ThePc().files->FileExists(path)) {
                CodeSite.Send(line);
                shell::RunProgram(path, Str("Param_SL_CL"));
            } else {
                CodeSite.Error("Can not find SL!!");
            }
        } else {
            CodeSite.Send("No need to Launch Skylet");
        }
    }
    shell::Application.Terminate();
}

void TFm_Frame_Manager::ManageAirnookDesktopShortcut(bool remove) {
    if (remove) DeleteDesktopShortcut(Str("Param_IconName_AK"));
}

bool TFm_Frame_Manager::DeleteDesktopShortcut(const std::string& name) {
    TraceScope scope(CodeSite, "Frame Manager - DeleteDesktopShortcut");
    CodeSite.Send("Delete Desktop ShortCut = " + name);
    platform::Registry& reg = *ThePc().registry;
    platform::RegKey key;
    std::string folder;
    platform::Hive hive = AppData.IsVista ? platform::Hive::LocalMachine : platform::Hive::CurrentUser;
    const char* value_name = AppData.IsVista ? "Common Desktop" : "Desktop";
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

}  // namespace wiz::wizard
