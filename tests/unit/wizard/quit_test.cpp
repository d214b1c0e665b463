// Cancel and quit, and what the program does on its way out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "shell/app_data.h"
#include "shell/form_dialer.h"
#include "support/fake_modules.h"
#include "support/ui_answerer.h"
#include "support/wizard_fixture.h"
#include "ui/form.h"

namespace wiz::test {
namespace {

using nlohmann::json;

constexpr const char* kShortcut = "Reprendre l'installation de la Pellbox THD.lnk";
constexpr const char* kUserDesktop = "C:\\Documents and Settings\\Utilisateur\\Bureau";
constexpr const char* kCommonDesktop = "C:\\Documents and Settings\\All Users\\Bureau";
constexpr const char* kShellFolders = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kAssistant = "C:\\Program Files\\Pellbox\\AssistantXB\\AssistantXB_Netgear.exe";

// The program in "...\Pellbox\WiFi\", both desktops named in the registry
// with the shortcut on each, and the assistant installed beside.
struct World {
    bool vista = false;
    bool user_desktop_known = true;
    bool assistant = true;
    bool tray_agent = false;

    std::string Json() const {
        json w;
        w["program"]["path"] = "C:\\Program Files\\Pellbox\\WiFi\\wizconnect.exe";
        if (vista) w["os"] = {{"major", 6}, {"minor", 0}, {"build", 6000}};
        return w.dump();
    }
    void Seed(SimWizard& on) const {
        if (user_desktop_known)
            on.pc.registry.Seed(std::string("HKEY_CURRENT_USER") + kShellFolders, "Desktop",
                                platform::RegValue::String(kUserDesktop));
        on.pc.registry.Seed(std::string("HKEY_LOCAL_MACHINE") + kShellFolders, "Common Desktop",
                            platform::RegValue::String(kCommonDesktop));
        PutFile(on, std::string(kUserDesktop) + "\\" + kShortcut);
        PutFile(on, std::string(kCommonDesktop) + "\\" + kShortcut);
        if (assistant) PutFile(on, kAssistant);
        if (tray_agent) PutFile(on, "C:\\Program Files\\Pellbox\\WiFi\\Skylet.exe");
    }
};

class QuitTest : public WizardFixture {
protected:
    void Start(const World& world = {}, const std::function<void(SimWizard&)>& more = {}) {
        StartWizard(world.Json(), [&](SimWizard& on) {
            world.Seed(on);
            if (more) more(on);
        });
    }

    bool ShortcutOn(const char* desktop) { return w->pc.files.FileExists(std::string(desktop) + "\\" + kShortcut); }

    std::string StartPage() {
        platform::RegValue v;
        if (!w->pc.registry.Get("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Internet Explorer\\Main", "Start Page", &v))
            return "<none>";
        return v.text;
    }

    // Programs started whose file name is `name`.
    std::vector<sim::SimStart> Started(const std::string& name) {
        std::vector<sim::SimStart> out;
        for (const sim::SimStart& s : w->pc.processes.started)
            if (SameText(ExtractFileName(s.program), name)) out.push_back(s);
        return out;
    }

    std::ptrdiff_t TraceIndex(const std::string& text) {
        const auto& lines = w->trace.lines;
        auto it = std::find_if(lines.begin(), lines.end(), [&](const TraceLine& l) { return l.text == text; });
        return it == lines.end() ? -1 : it - lines.begin();
    }
};

TEST_F(QuitTest, CancelOnTheWelcomePageEndsWithoutAsking) {
    Start();
    UiAnswerer user;
    ASSERT_TRUE(M().BCancel->UserClick());
    EXPECT_TRUE(user.shown.empty());
    EXPECT_TRUE(w->Terminated());
    EXPECT_FALSE(ShortcutOn(kUserDesktop));
    EXPECT_EQ(Started("AssistantXB_Netgear.exe").size(), 1u);
}

TEST_F(QuitTest, CancelOnTheKeyPageAsksFirst) {
    Start();
    ShowPage("Page_WiFi_DataWep", true, false, true, false);
    UiAnswerer user("BNo");
    ASSERT_TRUE(M().BCancel->UserClick());
    ASSERT_EQ(user.Texts(), std::vector<std::string>{"Etes-vous sûr de vouloir quitter l'application ?"});
    EXPECT_FALSE(w->Terminated());
    EXPECT_EQ(w->ActivePage(), "Page_WiFi_DataWep");
    EXPECT_TRUE(ShortcutOn(kUserDesktop));

    user.button = "BYes";
    ASSERT_TRUE(M().BCancel->UserClick());
    EXPECT_EQ(user.unanswered, 0);
    EXPECT_TRUE(w->Terminated());
    EXPECT_FALSE(ShortcutOn(kUserDesktop));
    EXPECT_EQ(Started("AssistantXB_Netgear.exe").size(), 1u);
    EXPECT_EQ(StartPage(), "<none>");
}

TEST_F(QuitTest, CancelReadingQuitEndsAtOnceAfterThePageLeaves) {
    Start();
    ShowPage("Page_WiFi_Cx_Error", false, false, true, true);
    ASSERT_EQ(M().BCancel->Caption(), "Quitter");
    UiAnswerer user;
    ASSERT_TRUE(M().BCancel->UserClick());
    EXPECT_TRUE(user.shown.empty());
    EXPECT_TRUE(w->Terminated());
    std::ptrdiff_t exit = TraceIndex("Frame WiFi_Cx_Error : Event : OnExit");
    ASSERT_GE(exit, 0);
    EXPECT_LT(exit, TraceIndex("Frame Manager - DeleteDesktopShortcut"));
}

TEST_F(QuitTest, CancelIsIgnoredWhileAConnectionIsUnderWay) {
    Start();
    ShowPage("Page_Eth_Info", true, true, true, false);
    ui::Form dialer("FrmDialer");
    shell::DialerSlot() = &dialer;
    UiAnswerer user;
    ASSERT_TRUE(M().BCancel->UserClick());
    shell::DialerSlot() = nullptr;
    EXPECT_TRUE(user.shown.empty());
    EXPECT_FALSE(w->Terminated());
    EXPECT_TRUE(w->trace.Contains("Form Dialer Activated => None Cancel Action Accepted"));
    EXPECT_TRUE(ShortcutOn(kUserDesktop));
}

TEST_F(QuitTest, BrowserStartPageIsSetOnlyFromTheEndPage) {
    for (const char* page : {"Page_End_OK", "Page_WiFi_Cx_Error"}) {
        Start();
        ShowPage(page, false, false, true, true);
        ASSERT_TRUE(M().BCancel->UserClick());
        EXPECT_TRUE(w->Terminated());
        EXPECT_EQ(StartPage(), std::string(page) == "Page_End_OK" ? "http://portail.pellbox.example/" : "<none>")
            << page;
    }
}

TEST_F(QuitTest, ShortcutIsDeletedFromTheDesktopTheRegistryNames) {
    struct Case {
        const char* os;
        const char* deleted_from;
        const char* kept_on;
    };
    for (const Case& k : {Case{"xp", kUserDesktop, kCommonDesktop}, Case{"vista", kCommonDesktop, kUserDesktop}}) {
        Start(World{.vista = std::string(k.os) == "vista"});
        ASSERT_TRUE(M().BCancel->UserClick());
        EXPECT_FALSE(ShortcutOn(k.deleted_from)) << k.os;
        EXPECT_TRUE(ShortcutOn(k.kept_on)) << k.os;
        EXPECT_TRUE(w->trace.Contains("Destroy Shell Link !")) << k.os;
    }
}

TEST_F(QuitTest, ShortcutIsLookedForOnTheDesktopOnly) {
    // Without the desktop folder, nothing is deleted (not "\<name>.lnk" of the current drive).
    Start(World{.user_desktop_known = false});
    ASSERT_TRUE(M().BCancel->UserClick());
    EXPECT_TRUE(w->trace.Contains("Desktop Folder Not Found"));
    EXPECT_FALSE(w->trace.Contains(std::string("Deleting Icone File = \\") + kShortcut));

    // A shortcut name from the string tables cannot lead out of the desktop folder.
    Start({}, [](SimWizard& on) { PutFile(on, "C:\\Windows\\System.lnk"); });
    M().LangLinked.Set(shell::kStrings, "Param_IconName_AK", "..\\..\\..\\Windows\\System");
    ASSERT_TRUE(M().BCancel->UserClick());
    EXPECT_TRUE(w->pc.files.FileExists("C:\\Windows\\System.lnk"));
    EXPECT_TRUE(w->trace.Contains("ShortCut Name Refused = ..\\..\\..\\Windows\\System"));
}

TEST_F(QuitTest, AssistantStartsFromItsFolderBesideTheProgramFolder) {
    for (bool installed : {true, false}) {
        Start(World{.assistant = installed});
        ASSERT_TRUE(M().BCancel->UserClick());
        std::vector<sim::SimStart> started = Started("AssistantXB_Netgear.exe");
        if (installed) {
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0].program, "C:\\Program Files\\Pellbox\\WiFi\\../AssistantXB/AssistantXB_Netgear.exe");
            EXPECT_EQ(started[0].arguments, "-r");
            EXPECT_FALSE(w->trace.Contains("Can not find VQA!!"));
        } else {
            EXPECT_TRUE(started.empty());
            EXPECT_TRUE(w->trace.Contains("Can not find VQA!!"));
        }
        EXPECT_TRUE(w->Terminated());
    }
}

TEST_F(QuitTest, TrayAgentStartsOnlyWhenTheWiFiManagerAskedForIt) {
    struct Case {
        const char* name;
        int manager;  // -1 none, 0 not needed, 1 needed
        bool installed;
        bool started;
        const char* trace;  // expected, or null
        bool no_need;
    };
    for (const Case& k : {
             Case{"no manager", -1, true, false, nullptr, false},
             Case{"not needed", 0, true, false, nullptr, true},
             Case{"needed", 1, true, true, nullptr, false},
             Case{"needed, missing", 1, false, false, "Can not find SL!!", false},
         }) {
        Start(World{.tray_agent = k.installed});
        if (k.manager >= 0) wifi::WiFiManagerSlot().Put(std::make_unique<FakeWiFiManager>(1, 1, k.manager == 1));
        ASSERT_TRUE(M().BCancel->UserClick());
        std::vector<sim::SimStart> started = Started("Skylet.exe");
        EXPECT_EQ(started.size(), k.started ? 1u : 0u) << k.name;
        if (k.started) {
            EXPECT_EQ(started[0].program, "C:\\Program Files\\Pellbox\\WiFi\\Skylet.exe");
            EXPECT_EQ(started[0].arguments, "");
        }
        if (k.trace) {
            EXPECT_TRUE(w->trace.Contains(k.trace)) << k.name;
        }
        EXPECT_EQ(w->trace.Contains("No need to Launch Skylet"), k.no_need) << k.name;
    }
}

}  // namespace
}  // namespace wiz::test
