// The override file beside the program: which one is loaded, and what an
// override changes at start-up.
#include <gtest/gtest.h>

#include "shell/app_data.h"
#include "shell/form_dialog.h"
#include "shell/form_wait.h"
#include "shell/lang_table.h"
#include "support/sim_wizard.h"
#include "support/ui_answerer.h"

namespace wiz::test {
namespace {

constexpr const char* kFolder = "C:\\Program Files\\Pellbox\\";

std::string Sil(const std::string& body) { return "[TFormWZ]\n{stStrings}\n" + body + "\n"; }

std::string Sib(const std::string& key, const std::string& value, const std::string& section = shell::kStrings) {
    return shell::WriteSib({{"TFormWZ", section, key, value}});
}

void Put(SimWizard& w, const std::string& name, const std::string& bytes) {
    ASSERT_EQ(w.pc.files.WriteFile(kFolder + name, bytes), platform::kErrorSuccess) << name;
}

TEST(LanguageOverride, BinaryFileWinsOverTextFile) {
    SimWizard w;
    Put(w, "wizconnect.sil", Sil("Param_ProductName=From Sil"));
    Put(w, "wizconnect.sib", Sib("Param_ProductName", "From Sib"));
    w.Start();
    EXPECT_EQ(shell::AppData().ProductName, "From Sib");
    EXPECT_EQ(w.main->siLDispatch.FileName(), std::string(kFolder) + "wizconnect.sib");
}

TEST(LanguageOverride, ProgramNameInCapitalsStillFindsTheFile) {
    SimWizard w(R"({"program": {"path": "C:\\Program Files\\Pellbox\\WIZCONNECT.EXE"}})");
    Put(w, "wizconnect.sil", Sil("Param_ProductName=Majuscules"));
    w.Start();
    EXPECT_EQ(shell::AppData().ProductName, "Majuscules");
}

TEST(LanguageOverride, UnreadableOrMalformedFileKeepsTheBuiltInValues) {
    struct Case {
        const char* file;
        const char* content;
        bool read_fails;
    } cases[] = {
        {"wizconnect.sil", "[TFormWZ]\nParam_ProductName=Jamais\n", true},
        {"wizconnect.sil", "Param_ProductName=sans module\n", false},
        {"wizconnect.sib", "[TFormWZ]\nParam_ProductName\x01Jamais\r\n", false},
    };
    for (const Case& c : cases) {
        SimWizard w;
        Put(w, c.file, c.content);
        if (c.read_fails) w.pc.faults.Add("Files.ReadFile", platform::kErrorAccessDenied, c.file);
        w.Start();
        EXPECT_EQ(shell::AppData().ProductName, "Configuration WiFi Pellbox") << c.content;
        bool traced = false;
        for (const TraceLine& l : w.trace.lines)
            traced |=
                l.kind == TraceKind::Error && l.text.rfind("Cannot load " + std::string(kFolder) + c.file, 0) == 0;
        EXPECT_TRUE(traced) << c.content;
        EXPECT_FALSE(w.Terminated());
    }
}

TEST(LanguageOverride, StoredLineBreakReadsAsLineBreak) {
    SimWizard w;
    Put(w, "wizconnect.sib",
        "[TFormWZ]\r\n{stStrings}\r\nMsg_Two_Lines\x01un\x19\x1A"
        "deux\x01\r\n");
    w.Start();
    EXPECT_EQ(w.main->Strings.GetConfigString("Msg_Two_Lines"), "un\r\ndeux");
}

TEST(LanguageOverride, CaptionEntriesReCaptionControls) {
    SimWizard w;
    Put(w, "wizconnect.sil", "[TFormWZ]\n{stCaptions}\nLTitleApp=Installation de la Pellbox\nFormWZ=Autre titre\n");
    w.Start();
    EXPECT_EQ(w.main->LTitleApp->Caption(), "Installation de la Pellbox");
    EXPECT_EQ(w.main->Caption(), "Autre titre");
    // Captions are no named strings.
    EXPECT_EQ(w.main->Strings.GetConfigString("LTitleApp"), "");
}

TEST(LanguageOverride, ReachesTablesLinkedAfterStartUp) {
    SimWizard w;
    Put(w, "wizconnect.sil",
        "[TFormDialog]\n{stStrings}\nTitle_Warning=ATTENTION\n{stCaptions}\nBOK=D'accord\n"
        "[TFormWait]\n{stCaptions}\nLTitle=Un instant...\n"
        "[TDM_WiFi_Mgr_NG]\n{stStrings}\nDHCPTimer_Sec=90\n");
    w.Start();
    w.Advance(500);
    ASSERT_EQ(w.ActivePage(), "Page_Welcome");

    // The message window is made, and links its table, when it opens.
    UiAnswerer user("BOK");
    shell::ShowDialog("", "Texte", shell::kDialogWarning, true);
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].title, "ATTENTION");
    EXPECT_EQ(user.shown[0].ok_caption, "D'accord");
    EXPECT_EQ(shell::FormDialog(), nullptr);

    // The wait window too, captions included.
    EXPECT_TRUE(shell::Show_FormWait("Patience"));
    ASSERT_NE(shell::FormWait(), nullptr);
    EXPECT_EQ(shell::FormWait()->LTitle->Caption(), "Un instant...");
    shell::Close_FormWait();

    // A module's table linked late, filled before or after it is linked.
    shell::LangTable before("TDM_WiFi_Mgr_NG");
    shell::LoadBuiltIn(before);
    EXPECT_EQ(before.GetConfigString("DHCPTimer_Sec"), "60");
    w.main->siLDispatch.Link(&before);
    EXPECT_EQ(before.GetConfigString("DHCPTimer_Sec"), "90");
    shell::LangTable after("tdm_wifi_mgr_ng");  // module names ignore case
    w.main->siLDispatch.Link(&after);
    shell::LoadBuiltIn(after);
    EXPECT_EQ(after.GetConfigString("DHCPTimer_Sec"), "90");
    EXPECT_EQ(after.GetConfigString("Param_Skylet_Exe"), "Skylet.exe");  // not overridden: built in
    // Other modules' tables take nothing of it.
    shell::LangTable other("TDM_JumpStart_Mgr");
    w.main->siLDispatch.Link(&other);
    EXPECT_EQ(other.GetConfigString("DHCPTimer_Sec"), "");
}

}  // namespace
}  // namespace wiz::test
