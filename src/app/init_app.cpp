#include "app/init_app.h"

#include "base/text.h"
#include "cipher_key.h"
#include "platform/pc.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/cipher.h"
#include "shell/env_var.h"
#include "app/main_form.h"
#include "shell/skin.h"

namespace wiz::app {

using namespace platform;
using namespace shell;

namespace {

TFormWZ& Main() { return *FormWZ(); }
TraceChannel& Trace() { return Main().CSGO; }
std::string Str(const std::string& key) { return Main().Strings.GetConfigString(key); }

bool LoadOverride(const std::string& path, std::vector<LangEntry>* entries, std::string* error) {
    std::string bytes;
    WinError e = ThePc().files->ReadFile(path, &bytes);
    if (e != kErrorSuccess) {
        *error = "cannot read the file (error " + std::to_string(e) + ")";
        return false;
    }
    if (SameText(ExtractFileExt(path), ".sib")) return ParseSib(bytes, entries, error);
    return ParseSil(bytes, entries, error);
}

}  // namespace

void InitLanguage() {
    TraceScope scope(Trace(), "InitApp - InitLanguage");
    std::string program = ThePc().os->ProgramPath();
    std::string sib = ReplaceText(program, ".exe", ".sib");
    std::string sil = ReplaceText(program, ".exe", ".sil");
    std::string found;
    if (ThePc().files->FileExists(sib)) {
        Trace().Send("Load Sib From = " + sib);
        found = sib;
    } else if (ThePc().files->FileExists(sil)) {
        Trace().Send("Load Sil From = " + sil);
        found = sil;
    } else {
        Trace().Warning("External Sib or Sil File not Found : " + sil);
    }
    if (!found.empty()) {
        Trace().Send("Loading SIB/SIL : " + found);
        std::vector<LangEntry> entries;
        std::string error;
        if (LoadOverride(found, &entries, &error)) {
            Main().siLDispatch.Apply(entries, found);
        } else {
            // The built-in values stay in force.
            Trace().Error("Cannot load " + found + " : " + error);
        }
    }
    Main().siLDispatch.SetActiveLanguage(1);
    Trace().Send("Test = " + Str("Test_Item"));
}

void GetOS() {
    TraceScope scope(Trace(), "InitApp - GetOS");
    OsVersion v = ThePc().os->Version();
    Trace().Send("Major", static_cast<long long>(v.major));
    Trace().Send("Minor", static_cast<long long>(v.minor));
    Trace().Send("Build", static_cast<long long>(v.build));
    Trace().Send("Platform", static_cast<long long>(v.platform));
    Trace().Send("CSD", v.service_pack);
    TAppData& a = AppData();
    a.IsNT = a.Is9x = a.IsNT4 = a.Is95 = a.Is98 = a.Is98SE = a.IsMe = a.Is2000 = a.IsXP = false;
    a.IsXPSP2 = a.IsXPSP2Plus = a.IsXPSP3 = a.IsVista = a.IsSeven = a.Is64Bits = false;
    a.HasSP1 = a.HasSP2 = a.HasSP3 = a.HasSP4 = false;
    bool nt = v.platform == OsPlatform::WindowsNT;
    a.IsNT = nt;
    a.Is9x = v.platform == OsPlatform::Windows9x;
    std::string csd = UpperCase(v.service_pack);
    auto has = [&](const char* text) { return csd.find(UpperCase(text)) != std::string::npos; };
    if (nt) {
        if (v.major < 5) a.IsNT4 = true;
        else if (v.major == 5 && v.minor == 0) a.Is2000 = true;
        else if (v.major == 5) a.IsXP = true;
        else if (v.minor == 0) a.IsVista = true;
        else a.IsSeven = true;
        a.Is64Bits = IsWOW64();
    } else {
        unsigned build_byte = (v.build >> 8) & 0xFF;
        if (v.major <= 4 && v.minor == 0 && build_byte < 4) a.Is95 = true;
        else if (v.major == 4 && v.minor < 90) {
            if (build_byte == 7) a.Is98 = true;
            else a.Is98SE = true;
        } else {
            a.IsMe = true;
        }
    }
    if (a.IsXP) {
        Trace().Send("ID = " + v.service_pack);
        a.IsXPSP2 = a.IsXPSP2Plus = has("Service Pack 2");
        a.IsXPSP3 = has("Service Pack 3");
        if (!a.IsXPSP2Plus) a.IsXPSP2Plus = a.IsXPSP3;
    }
    a.HasSP1 = has("Service Pack 1");
    a.HasSP2 = has("Service Pack 2");
    a.HasSP3 = has("Service Pack 3");
    a.HasSP4 = has("Service Pack 4");
}

bool IsWOW64() {
    TraceScope scope(Trace(), "InitApp - IsWOW64");
    bool result = false;
    switch (ThePc().os->IsWow64Process(&result)) {
        case OsInfo::Wow64Answer::Absent: return false;
        case OsInfo::Wow64Answer::Failed: Trace().Warning("Bad process handle"); return false;
        case OsInfo::Wow64Answer::Raised: Trace().Error("Exception IsWow64Process!"); return false;
        case OsInfo::Wow64Answer::Answered: return result;
    }
    return false;
}

void InitAppVars() {
    TraceScope scope(Trace(), "InitApp - InitAppVars");
    TAppData& a = AppData();
    std::string program = ThePc().os->ProgramPath();
    a.ProductName = Str("Param_ProductName");
    a.PathExe = ExtractFilePath(program);
    a.IconFile = a.PathExe + ReplaceText(ExtractFileName(program), ".exe", ".ico");
    Trace().Send("AppData.PathExe = " + a.PathExe);
    Trace().Send("AppData.IconFile = " + a.IconFile);
    a.ISPName = Decipher(Str("__AppBF_VispName"), kCipherKey);
    Trace().Send("ISPName = " + a.ISPName);
    Trace().Send("Product Name = " + a.ProductName);
    a.RegKeyBase = "Software\\Pellbox\\THD";
    a.RegKeyProduct = "Software\\Pellbox\\THD\\" + a.ProductName;
    Application.SetTitle(a.ProductName);
    a.FormOnTop = SameText(Str("Form_OnTop"), "yes");
    GetOS();
    std::string appdata = GetEnvVar("APPDATA");
    a.AppDataDir = appdata + "\\" + a.ISPName + "\\" + a.ProductName;
    Trace().Send("Directory of AppData = " + a.AppDataDir);
    FileSystem& files = *ThePc().files;
    if (!files.DirectoryExists(a.AppDataDir)) {
        bool editor = files.CreateDirectory(appdata + "\\" + a.ISPName) == kErrorSuccess;
        Trace().Send("Create Dir for EditorName", editor);
        bool product = files.CreateDirectory(a.AppDataDir) == kErrorSuccess;
        Trace().Send("Create Dir for ProductName", product);
    }
    InitVersion();
}

void InitVersion() {
    TraceScope scope(Trace(), "InitApp - InitVersion");
    FileVersion v;
    if (ThePc().os->GetFileVersion(ThePc().os->ProgramPath(), &v) != kErrorSuccess) {
        Trace().Warning("No version resource");
        v = FileVersion{};
    }
    AppData().VersionMajor = std::to_string(v.major);
    AppData().VersionMinor = std::to_string(v.minor);
    AppData().VersionRelease = std::to_string(v.release);
    AppData().VersionBuild = std::to_string(v.build);
}

void initReg() {
    TraceScope scope(Trace(), "InitApp - initReg");
    TRegistryEnhanced& reg = Main().RegAccess;
    TAccess saved = reg.Access;
    reg.Access = TAccess::kWrite;
    if (AppData().IsNT) {
        reg.RootKey = TRootKey::hkCurrentUser;
        Trace().Send("WriteRegistryData - RootKey := hkCurrentUser");
    } else {
        reg.RootKey = TRootKey::hkLocalMachine;
    }
    reg.Key = AppData().RegKeyProduct;
    reg.WriteValue("Version", std::string(AppData().VersionMajor + "." + AppData().VersionMinor + "." +
                                          AppData().VersionRelease + "." + AppData().VersionBuild));
    reg.Access = saved;
}

void Init_nP() {
    TraceScope scope(Trace(), "InitApp - Init_nP");
    TRegistryEnhanced& reg = Main().RegAccess;
    TAccess saved = reg.Access;
    reg.Access = TAccess::kRead;
    reg.RootKey = TRootKey::hkLocalMachine;
    reg.Key = AppData().RegKeyBase;
    std::string mode = VariantToText(reg.ReadValue("Player Mode"));
    reg.Access = saved;
    if (SameText(mode, "1P")) {
        AppData().PlayerMode = kPlayer2P;
        Trace().Warning("Force 1P Mode en 2P Mode");
    } else if (SameText(mode, "2P")) {
        AppData().PlayerMode = kPlayer2P;
    } else if (SameText(mode, "3P")) {
        AppData().PlayerMode = kPlayer3P;
    } else {
        AppData().PlayerMode = kPlayerNone;
    }
    switch (AppData().PlayerMode) {
        case kPlayer2P: Trace().Send("Player Mode = 2P"); break;
        case kPlayer3P: Trace().Send("Player Mode = 3P"); break;
        default: Trace().Send("Player Mode = NONE"); break;
    }
}

void InitGraph() {
    TraceScope scope(Trace(), "InitApp - InitGraph");
    Main().SetShapeMask(ResourceBitmap("FormShaper"));
}

void InitAppl() {
    TraceScope scope(Trace(), "InitApp - InitAppl");
    InitAppVars();
    initReg();
    InitGraph();
    Init_nP();
}

void InitStrings() {
    TraceScope scope(Trace(), "InitApp - InitStrings");
    Application.SetTitle(AppData().ProductName);
    ui::Label& label = *Main().LVersion;
    if (SameText(Str("Param_Show_Version"), "True")) {
        label.SetCaption(label.Caption() + " " + AppData().VersionMajor + "." + AppData().VersionMinor + "." +
                         AppData().VersionRelease + " [" + AppData().VersionBuild + "]");
    } else {
        label.SetCaption("");
    }
}

std::string TraceLogPath() {
    std::string program = ThePc().os->ProgramPath();
    std::string name = ExtractFileName(program);
    std::string ext = ExtractFileExt(name);
    name = name.substr(0, name.size() - ext.size());
    return ExtractFilePath(program) + name + kTraceLogSuffix;
}

void ActivateTracer() {
    TraceScope scope(Trace(), "InitApp - ActivateTracer");
    std::string active = Str("Active_Tracer");
    bool wanted = SameText(active, "yes") || SameText(active, "true") || AppData().TestMode;
    std::string path;
    if (wanted) {
        RegKey key;
        if (ThePc().registry->OpenKey(Hive::LocalMachine, kTraceKitKey, RegAccess::Read, false, &key,
                                      ViewOfKey(Hive::LocalMachine, kTraceKitKey)) == kErrorSuccess) {
            RegValue v;
            if (ThePc().registry->QueryValue(key, kTraceKitValue, &v) == kErrorSuccess) path = v.text;
            ThePc().registry->CloseKey(key);
        }
    }
    if (wanted && !path.empty() && ThePc().files->FileExists(path)) {
        // The kit's file only tells that the kit is there: the lines go to a file of ours.
        std::string log = TraceLogPath();
        bool clash = SameText(log, path);
        Main().EnableTraceLog(clash ? std::string() : log);
        Trace().Send("Tracer Activé, dispatcher is \"" + path + "\"");
        if (clash) Trace().Warning("The trace kit names the log file itself : no log file");
        else Trace().Send("Trace log file = " + Main().TraceLogFile());
    } else {
        Main().DisableTraceLog();
    }
}

bool IsUserAdmin() {
    TraceScope scope(Trace(), "UserNT - CheckCurrentUserIsAdmin");
    if (ThePc().os->Version().platform == OsPlatform::Windows9x) {
        Trace().Send("9x Mode Detected : Result = True");
        return true;
    }
    std::vector<std::string> groups;
    WinError e = ThePc().os->TokenGroups(&groups);
    if (e != kErrorSuccess) {
        Trace().Warning("Cannot read the token's groups : error " + std::to_string(e));
        return false;
    }
    for (const std::string& sid : groups)
        if (sid == "S-1-5-32-544") return true;
    return false;
}

}  // namespace wiz::app
