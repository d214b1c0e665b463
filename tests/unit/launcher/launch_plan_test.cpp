#include "launcher/core/launch_plan.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "launcher/core/ini_text.h"

namespace wiz::launcher {
namespace {

// Files and folders in memory (folders are no files).
class MemoryFiles : public LauncherFiles {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    mutable std::vector<std::string> read;

    bool IsFile(const std::string& path) const override { return files.count(path) != 0; }
    bool IsFolder(const std::string& path) const override { return folders.count(path) != 0; }
    std::optional<std::string> ReadText(const std::string& path) const override {
        read.push_back(path);
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
};

TEST(LauncherIniPath, ReplacesTheFileNamesExtensionWhateverItsCase) {
    struct Case {
        const char* program;
        const char* ini;
    } cases[] = {
        {R"(C:\Kit\boxchooser.exe)", R"(C:\Kit\boxchooser.ini)"},
        // A capital extension no longer leaves the program's own name.
        {R"(C:\Kit\BOXCHOOSER.EXE)", R"(C:\Kit\BOXCHOOSER.ini)"},
        {R"(C:\Kit\BoxChooser.Exe)", R"(C:\Kit\BoxChooser.ini)"},
        {R"(C:\Kit\boxchooser)", R"(C:\Kit\boxchooser.ini)"},
        {R"(C:\Kit\box.exe.chooser.exe)", R"(C:\Kit\box.exe.chooser.ini)"},
        {R"(C:\Kit.v2\boxchooser)", R"(C:\Kit.v2\boxchooser.ini)"},
        {R"(D:\exe.exe\run.exe)", R"(D:\exe.exe\run.ini)"},
        {"/media/cd/boxchooser.exe", "/media/cd/boxchooser.ini"},
        {"boxchooser.exe", "boxchooser.ini"},
    };
    for (const Case& c : cases) EXPECT_EQ(IniPathFor(c.program), c.ini) << c.program;
}

TEST(LauncherIniPath, FolderOfKeepsTheSeparator) {
    EXPECT_EQ(FolderOf(R"(C:\Kit\sub\setup.exe)"), R"(C:\Kit\sub\)");
    EXPECT_EQ(FolderOf("C:/Kit/sub/setup.exe"), "C:/Kit/sub/");
    EXPECT_EQ(FolderOf("setup.exe"), "");
}

TEST(LauncherIni, ReadsValuesAsTheProfileFunctionsDo) {
    const std::string ini =
        "\xEF\xBB\xBF; kit of the box\r\n"
        "[Other]\r\nInstall=other.exe\r\n"
        "[ netgear ]\r\n"
        "  INSTALL =  \"Kit\\Setup Wizard.exe\"  \r\n"
        "param=-Q -t\r\n"
        "Install=second.exe\r\n"
        "[NetGear]\r\nParam=from the second section\r\n";
    EXPECT_EQ(IniValue(ini, "NetGear", "Install"), "Kit\\Setup Wizard.exe");
    EXPECT_EQ(IniValue(ini, "NetGear", "Param"), "-Q -t");
    EXPECT_EQ(IniValue(ini, "NetGear", "Missing"), "");
    EXPECT_EQ(IniValue(ini, "Absent", "Install"), "");
    EXPECT_EQ(IniValue("Install=top.exe\n", "NetGear", "Install"), "");
}

TEST(LauncherKitClick, WithoutIniFileNothingStarts) {
    MemoryFiles fs;
    fs.files[R"(C:\Kit\setup.exe)"] = "MZ";
    KitPlan plan = PlanKitClick(R"(C:\Kit\boxchooser.exe)", fs);
    EXPECT_EQ(plan.outcome, KitOutcome::NoIniFile);
    EXPECT_EQ(plan.trace, R"(INI File not Found : C:\Kit\boxchooser.ini)");
}

TEST(LauncherKitClick, CapitalExtensionReadsTheIniNotTheProgram) {
    MemoryFiles fs;
    fs.files[R"(C:\Kit\BOXCHOOSER.EXE)"] = "MZ[NetGear]\nInstall=BOXCHOOSER.EXE\n";
    fs.files[R"(C:\Kit\BOXCHOOSER.ini)"] = "[NetGear]\nInstall=setup.exe\n";
    fs.files[R"(C:\Kit\setup.exe)"] = "MZ";
    KitPlan plan = PlanKitClick(R"(C:\Kit\BOXCHOOSER.EXE)", fs);
    EXPECT_EQ(plan.outcome, KitOutcome::Start);
    EXPECT_EQ(plan.program, R"(C:\Kit\setup.exe)");
    EXPECT_EQ(fs.read, std::vector<std::string>{R"(C:\Kit\BOXCHOOSER.ini)"});
}

TEST(LauncherKitClick, InstallInSubFolderStartsThereWithItsParameters) {
    MemoryFiles fs;
    fs.files[R"(C:\Kit\boxchooser.ini)"] = "[NetGear]\r\nInstall=Tools\\Wizard\\wizconnect.exe\r\nParam=-Test -ForceAdmin\r\n";
    fs.files[R"(C:\Kit\Tools\Wizard\wizconnect.exe)"] = "MZ";
    KitPlan plan = PlanKitClick(R"(C:\Kit\boxchooser.exe)", fs);
    ASSERT_EQ(plan.outcome, KitOutcome::Start);
    EXPECT_EQ(plan.program, R"(C:\Kit\Tools\Wizard\wizconnect.exe)");
    EXPECT_EQ(plan.parameters, "-Test -ForceAdmin");
    EXPECT_EQ(plan.working_folder, R"(C:\Kit\Tools\Wizard\)");
    EXPECT_EQ(plan.trace, R"(Launch App : C:\Kit\Tools\Wizard\wizconnect.exe -Test -ForceAdmin)");
}

TEST(LauncherKitClick, MissingOrEmptyInstallStartsNothing) {
    struct Case {
        const char* ini;
        const char* trace;
    } cases[] = {
        // The named file is not there.
        {"[NetGear]\nInstall=gone.exe\nParam=-x\n", R"(EXE File not Found : C:\Kit\gone.exe)"},
        // No key: the launcher's own folder, which is no file.
        {"[NetGear]\nParam=-x\n", R"(EXE File not Found : C:\Kit\)"},
        {"[NetGear]\nInstall=\n", R"(EXE File not Found : C:\Kit\)"},
        // No section at all.
        {"", R"(EXE File not Found : C:\Kit\)"},
    };
    for (const Case& c : cases) {
        MemoryFiles fs;
        fs.files[R"(C:\Kit\boxchooser.ini)"] = c.ini;
        KitPlan plan = PlanKitClick(R"(C:\Kit\boxchooser.exe)", fs);
        EXPECT_EQ(plan.outcome, KitOutcome::NoProgram) << c.ini;
        EXPECT_EQ(plan.trace, c.trace) << c.ini;
    }
}

TEST(LauncherKitClick, StartsWithoutParametersWhenParamIsMissing) {
    MemoryFiles fs;
    fs.files["/cd/boxchooser.ini"] = "[NetGear]\nInstall=setup.exe\n";
    fs.files["/cd/setup.exe"] = "MZ";
    KitPlan plan = PlanKitClick("/cd/boxchooser.exe", fs);
    ASSERT_EQ(plan.outcome, KitOutcome::Start);
    EXPECT_EQ(plan.parameters, "");
    EXPECT_EQ(plan.working_folder, "/cd/");
    EXPECT_EQ(plan.trace, "Launch App : /cd/setup.exe ");
}

// An INI the operator got wrong: nothing starts, and the one trace line says
// why. "Install" is relative to the launcher's folder: the kit is that folder,
// and a name that leaves it is refused before any file is looked at, even
// when a file is there.
TEST(LauncherKitClick, BadInstallValuesStartNothing) {
    struct Case {
        const char* what;
        const char* ini;
        KitOutcome outcome;
        const char* trace;
    } cases[] = {
        {"no section", "[Other]\nInstall=setup.exe\n", KitOutcome::NoProgram, R"(EXE File not Found : C:\Kit\)"},
        {"climbs out", "[NetGear]\nInstall=..\\..\\x.exe\n", KitOutcome::Outside,
         R"(EXE File outside the launcher's folder : ..\..\x.exe)"},
        {"climbs out after a sub-folder", "[NetGear]\nInstall=Tools/../../x.exe\n", KitOutcome::Outside,
         R"(EXE File outside the launcher's folder : Tools/../../x.exe)"},
        {"climbs with dots Windows trims", "[NetGear]\nInstall=... \\x.exe\n", KitOutcome::Outside,
         R"(EXE File outside the launcher's folder : ... \x.exe)"},
        {"absolute path", "[NetGear]\nInstall=C:\\Windows\\x.exe\n", KitOutcome::Outside,
         R"(EXE File outside the launcher's folder : C:\Windows\x.exe)"},
        {"drive-relative path", "[NetGear]\nInstall=C:x.exe\n", KitOutcome::Outside,
         R"(EXE File outside the launcher's folder : C:x.exe)"},
        {"rooted path", "[NetGear]\nInstall=\\x.exe\n", KitOutcome::Outside,
         R"(EXE File outside the launcher's folder : \x.exe)"},
        {"UNC path", "[NetGear]\nInstall=\\\\server\\share\\x.exe\n", KitOutcome::Outside,
         R"(EXE File outside the launcher's folder : \\server\share\x.exe)"},
        {"a folder", "[NetGear]\nInstall=Tools\n", KitOutcome::NoProgram, R"(EXE File is a folder : C:\Kit\Tools)"},
        {"a folder with its separator", "[NetGear]\nInstall=Tools\\\n", KitOutcome::NoProgram,
         R"(EXE File is a folder : C:\Kit\Tools\)"},
    };
    for (const Case& c : cases) {
        MemoryFiles fs;
        fs.files[R"(C:\Kit\boxchooser.ini)"] = c.ini;
        fs.files[R"(C:\Kit\setup.exe)"] = "MZ";
        // Files the outside names reach, were they resolved.
        fs.files[R"(C:\Kit\..\..\x.exe)"] = "MZ";
        fs.files[R"(C:\Kit\Tools/../../x.exe)"] = "MZ";
        fs.files[R"(C:\Windows\x.exe)"] = "MZ";
        fs.folders = {R"(C:\Kit\Tools)", R"(C:\Kit\Tools\)"};
        KitPlan plan = PlanKitClick(R"(C:\Kit\boxchooser.exe)", fs);
        EXPECT_EQ(plan.outcome, c.outcome) << c.what;
        EXPECT_EQ(plan.trace, c.trace) << c.what;
        EXPECT_EQ(plan.working_folder, "") << c.what;  // set only for a start
        EXPECT_EQ(fs.read, std::vector<std::string>{R"(C:\Kit\boxchooser.ini)"}) << c.what;
    }
}

TEST(LauncherKitClick, DotsThatStayInsideTheFolderStillStart) {
    for (const char* inside : {R"(Tools\..\setup.exe)", R"(.\setup.exe)", R"(Tools\.\..\setup.exe)", "..setup.exe"}) {
        EXPECT_TRUE(StaysInsideFolder(inside)) << inside;
        MemoryFiles fs;
        fs.files[R"(C:\Kit\boxchooser.ini)"] = std::string("[NetGear]\nInstall=") + inside + "\n";
        fs.files[std::string(R"(C:\Kit\)") + inside] = "MZ";
        KitPlan plan = PlanKitClick(R"(C:\Kit\boxchooser.exe)", fs);
        EXPECT_EQ(plan.outcome, KitOutcome::Start) << inside;
    }
}

}  // namespace
}  // namespace wiz::launcher
