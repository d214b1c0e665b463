// The override file beside the program: which one is loaded, and what an
// override changes at start-up.
#include <gtest/gtest.h>

#include "base/text.h"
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

// A literal's bytes, NUL bytes included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

// The UTF-16 form of an ASCII or Latin text, with its byte-order mark.
std::string Utf16(const std::string& utf8, bool little_endian) {
    std::string bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t u : Utf8ToUtf16(utf8)) {
        char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        bytes += little_endian ? std::string{lo, hi} : std::string{hi, lo};
    }
    return bytes;
}

// Override files no editor should have left: each is refused as a whole, or
// read as far as it is sound; the built-in values stay in force for every
// entry the file does not give, and the file itself is left as it was.
TEST(LanguageOverride, BadFilesKeepTheBuiltInValuesAndSayWhy) {
    const std::string built_in = "Configuration WiFi Pellbox";
    const std::string megabyte(1 << 20, 'x');
    const std::string sil_entry = Sil("Param_ProductName=Produit réglé");
    struct Case {
        const char* what;
        const char* file;
        std::string content;
        std::string product;  // ProductName after start-up
        const char* error;    // the reason the trace gives, or "" when loaded
    } cases[] = {
        {"binary text form", "wizconnect.sil",
         Bytes("\x7F"
               "ELF\x02\x01\x01\0\0\0[TFormWZ]\nParam_ProductName=x\n"),
         built_in, "binary content (NUL byte at offset 7)"},
        {"binary stored form", "wizconnect.sib",
         Bytes("[TFormWZ]\r\nParam_ProductName\x01"
               "Bin\0aire\x01\r\n"),
         built_in, "binary content (NUL byte at offset 32)"},
        {"text cut inside a section header", "wizconnect.sil",
         "[TFormWZ]\n{stStrings}\nParam_ProductName=Coupé\n{stStr", built_in,
         "line 4: expected Key=Value inside a [Module]"},
        {"text cut inside a key", "wizconnect.sil", "[TFormWZ]\n{stStrings}\nParam_Product", built_in,
         "line 3: expected Key=Value inside a [Module]"},
        {"stored form cut inside a value", "wizconnect.sib",
         "[TFormWZ]\r\n{stStrings}\r\nParam_ProductName\x01"
         "Cou",
         built_in, "line 3: entry without its closing separator or module"},
        {"stored form cut inside a section header", "wizconnect.sib", "[TFormWZ]\r\n{stStri", built_in,
         "line 2: not a header nor an entry"},
        {"UTF-16 text, little-endian", "wizconnect.sil", Utf16(sil_entry, true), "Produit réglé", ""},
        {"UTF-16 text, big-endian", "wizconnect.sil", Utf16(sil_entry, false), "Produit réglé", ""},
        {"UTF-16 text cut inside a character", "wizconnect.sil", Utf16(sil_entry, true).substr(0, 41), built_in,
         "UTF-16 text cut inside a character"},
        {"UTF-16 stored form", "wizconnect.sib", Utf16(Sib("Param_ProductName", "Large"), true), built_in,
         "UTF-16 text, not the stored form (code page 1252)"},
        {"text saved in code page 1252", "wizconnect.sil", Sil("Param_ProductName=Produit r\xE9gl\xE9"),
         "Produit réglé", ""},
        {"a megabyte comment before the entries", "wizconnect.sil", "#" + megabyte + "\n" + sil_entry, "Produit réglé",
         ""},
        {"a megabyte line that is no entry", "wizconnect.sil", sil_entry + megabyte + "\n", built_in,
         "line 4: expected Key=Value inside a [Module]"},
    };
    for (const Case& c : cases) {
        SimWizard w;
        Put(w, c.file, c.content);
        w.Start();
        EXPECT_FALSE(w.Terminated()) << c.what;
        EXPECT_EQ(shell::AppData().ProductName, c.product) << c.what;
        // Entries the file does not give keep their built-in values.
        EXPECT_EQ(w.main->Strings.GetConfigString("TestItem"), "Langue = FR") << c.what;
        const std::string cannot = "Cannot load " + std::string(kFolder) + c.file + " : ";
        bool traced = false;
        for (const TraceLine& l : w.trace.lines) traced |= l.kind == TraceKind::Error && l.text == cannot + c.error;
        EXPECT_EQ(traced, *c.error != '\0') << c.what << "\n" << (w.trace.lines.size() < 200 ? w.trace.Dump() : "");
        std::string after;
        ASSERT_EQ(w.pc.files.ReadFile(kFolder + std::string(c.file), &after), platform::kErrorSuccess);
        EXPECT_TRUE(after == c.content) << c.what << ": the file was changed";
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
