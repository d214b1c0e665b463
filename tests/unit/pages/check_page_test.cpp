// The check page against a box status reader that answers as told, in
// virtual time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "box/box_status_reader.h"
#include "pages/page_check.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/form_wait.h"
#include "shell/tools.h"
#include "support/ui_answerer.h"
#include "support/wizard_fixture.h"

namespace wiz::test {
namespace {

using shell::AppData;

class FakeReader {
public:
    struct Call {
        std::string what;
        std::uint64_t at;
        bool waiting;      // under the Wi-Fi wait window
        std::string rows;  // rows shown when called ("1--")
    };
    bool Process_QS_HTTP() {
        Note("box");
        if (shell::FormWait()) {
            if (wait_attempt_ms) (void)shell::PumpedWait(wait_attempt_ms);
            return answers_during_wait;
        }
        return box;
    }
    bool CheckADSL() { return Note("line"), line; }
    bool CheckWeb() {
        Note("web");
        if (on_web) on_web();
        return web;
    }

    bool box = true, line = true, web = true;
    bool answers_during_wait = false;
    std::uint32_t wait_attempt_ms = 0;
    std::function<void()> on_web;
    std::function<void(const std::string& what)> on_call;  // as each call comes, before it answers
    std::vector<Call> calls;
    SimLoop* loop = nullptr;
    pages::TFm_Check* page = nullptr;

    std::vector<Call> Waiting(bool waiting) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.waiting == waiting) out.push_back(c);
        return out;
    }

private:
    void Note(const char* what) {
        std::string rows;
        for (ui::Control* c : {page->HTML_Text_CheckBox, page->HTML_Text_CheckDDSvc, page->HTML_Text_CheckDD})
            rows += c->Visible() ? '1' : '-';
        calls.push_back({what, loop->Now(), shell::FormWait() != nullptr, rows});
        if (on_call) on_call(what);
    }
};

// The reader in the slot: it plays the test's FakeReader.
class ReaderModule : public box::BoxStatusReader {
public:
    explicit ReaderModule(FakeReader& r) : r_(r) {}
    bool Process_QS_HTTP() override { return r_.Process_QS_HTTP(); }
    bool CheckADSL() override { return r_.CheckADSL(); }
    bool CheckWeb() override { return r_.CheckWeb(); }

private:
    FakeReader& r_;
};

class CheckPage : public WizardFixture {
protected:
    void Start(const std::string& world = "{}") {
        StartWizard(world);
        page = &PageAs<pages::TFm_Check>("Page_Check");
        reader = FakeReader{};
        reader.loop = w->pc.VirtualLoop();
        reader.page = page;
        box::BoxStatusReaderSlot().Put(std::make_unique<ReaderModule>(reader));
    }
    // The switch the routes make to the check page.
    void Enter() { M().GOFrame("Page_Check", false, true, false, false, false); }
    std::uint64_t Now() { return w->pc.VirtualLoop()->Now(); }
    std::string Rows() {
        std::string rows;
        for (ui::Control* c : {page->HTML_Text_CheckBox, page->HTML_Text_CheckDDSvc, page->HTML_Text_CheckDD})
            rows += c->Visible() ? '1' : '-';
        return rows;
    }
    std::string PictureName(ui::Picture* p) { return p->GetPicture() ? p->GetPicture()->name : "<none>"; }

    FakeReader reader;
    pages::TFm_Check* page = nullptr;
};

TEST_F(CheckPage, AllStepsPassAndTheWizardMovesOnByItselfTwoSecondsLater) {
    Start();
    AppData().EthernetChosen = true;
    std::string during_pause;
    reader.on_web = [&] { Loop().StartTimer(1999, false, [&] { during_pause = w->ActivePage() + " " + Buttons(); }); };
    const std::uint64_t t0 = Now();
    Enter();
    EXPECT_EQ(during_pause, "Page_Check ---");
    EXPECT_EQ(w->ActivePage(), "Page_End_OK");
    EXPECT_EQ(Now() - t0, 2000u);
    EXPECT_EQ(M().BCancel->Caption(), "Quitter");
    ASSERT_EQ(reader.calls.size(), 3u);
    EXPECT_EQ(reader.calls[0].rows, "1--");
    EXPECT_EQ(reader.calls[1].rows, "11-");
    EXPECT_EQ(reader.calls[2].rows, "111");
    EXPECT_EQ(page->HTML_Text_CheckBox->Caption(), "Etape 1 : Pellbox THD détectée.");
    EXPECT_EQ(page->HTML_Text_CheckDDSvc->Caption(), "Etape 2 : liaison câble établie et vérifiée.");
    EXPECT_EQ(page->HTML_Text_CheckDD->Caption(), "Etape 3 : connexion Internet vérifiée.");
    for (ui::Picture* p : {page->Img_CheckBox, page->Img_CheckDDSvc, page->Img_CheckDD})
        EXPECT_EQ(PictureName(p), "Check_OK") << p->Name();
}

// The program ends inside a pumped wait (the user quits from the wait
// window's loop): the page does not go on with its sequence afterwards.
// The switch's own buttons (Next shown, Cancel hidden) never show with the
// page: its display preparation (Next hidden, Cancel shown as "Annuler") is
// the first state seen, coming from a page whose Cancel read "Quitter".
TEST_F(CheckPage, ThePageShowsFirstWithItsOwnButtons) {
    Start();
    AppData().EthernetChosen = true;
    reader.box = false;  // the sequence stops at its first step
    ShowPage("Page_2P", true, true, true, true);
    std::vector<std::string> seen;
    Connection link = M().OnPageShown.Connect(
        [&](const std::string& name) { seen.push_back(name + " " + Buttons() + " " + M().BCancel->Caption()); });
    Enter();
    EXPECT_EQ(seen, (std::vector<std::string>{"Page_Check --C Annuler"}));
    EXPECT_EQ(w->ActivePage(), "Page_Check");
}

TEST_F(CheckPage, AProgramEndingDuringAWaitStopsTheSequence) {
    Start();
    AppData().EthernetChosen = true;
    reader.on_web = [&] { Loop().StartTimer(500, false, [] { shell::Application.Terminate(); }); };
    Enter();
    EXPECT_EQ(w->ActivePage(), "Page_Check");
    EXPECT_FALSE(w->trace.Contains("Target Name = Page_End_Ok"));

    // The Wi-Fi wait of the key road stops at its first pause too.
    Start();
    reader.wait_attempt_ms = 0;
    Loop().StartTimer(100, false, [] { shell::Application.Terminate(); });
    Enter();
    EXPECT_EQ(reader.Waiting(true).size(), 1u);
    EXPECT_NE(w->ActivePage(), "Page_Check");

    // A quit handled as its wait window first paints: not one attempt.
    Start();
    Loop().Post([] { shell::Application.Terminate(); });
    Enter();
    EXPECT_TRUE(reader.calls.empty());
    EXPECT_NE(w->ActivePage(), "Page_Check");
}

// The reader's calls wait through the loop; a quit answered during one of
// them ends the sequence there: no explanation, no restart, no switch.
TEST_F(CheckPage, AProgramEndingDuringAReaderCallStopsTheSequence) {
    for (const char* step : {"box", "line", "web"}) {
        SCOPED_TRACE(step);
        Start();
        AppData().EthernetChosen = true;
        reader.on_call = [&](const std::string& what) {
            if (what == step) shell::Application.Terminate();
        };
        // The steps before pass; the one cut short answers false, as a stopped reader does.
        reader.box = std::string(step) != "box";
        reader.line = std::string(step) != "line";
        reader.web = false;
        Enter();
        EXPECT_EQ(reader.calls.back().what, step);
        EXPECT_EQ(w->ActivePage(), "Page_Check");
        EXPECT_FALSE(page->PageC->Visible());
        EXPECT_FALSE(page->BRestart_Test->Visible());
        EXPECT_EQ(Buttons(), "---");
        for (const char* failure : {"Check Box : Error", "Check ADSL : Error", "Check Web : Error"})
            EXPECT_FALSE(w->trace.Contains(failure)) << failure;
    }
}

TEST_F(CheckPage, FailedStepExplainsAndOffersTheRestart) {
    struct Case {
        bool box, line, web;
        const char* sheet;
        const char* rows;
        ui::Picture* FailedPicture(pages::TFm_Check& p) const {
            return !box ? p.Img_CheckBox : !line ? p.Img_CheckDDSvc : p.Img_CheckDD;
        }
        ui::HtmlLabel* FailedText(pages::TFm_Check& p) const {
            return !box ? p.HTML_Text_CheckBox : !line ? p.HTML_Text_CheckDDSvc : p.HTML_Text_CheckDD;
        }
        const char* text;
        const char* buttons;
    };
    for (const Case& k : {
             Case{false, true, true, "TS_BoxError", "1--", "La Pellbox THD n'a pas été détectée !", "--C"},
             Case{true, false, true, "TS_ADSLError", "11-", "La liaison câble n'a pas été détectée !", "--C"},
             Case{true, true, false, "TS_WebError", "111", "La connexion Internet n'a pas été détectée !", "-NC"},
         }) {
        Start();
        AppData().EthernetChosen = true;
        reader.box = k.box;
        reader.line = k.line;
        reader.web = k.web;
        Enter();
        EXPECT_EQ(w->ActivePage(), "Page_Check") << k.sheet;
        EXPECT_TRUE(page->PageC->Visible()) << k.sheet;
        EXPECT_EQ(page->PageC->ActivePage()->Name(), k.sheet);
        EXPECT_EQ(Rows(), k.rows) << k.sheet;
        EXPECT_EQ(k.FailedText(*page)->Caption(), k.text);
        EXPECT_EQ(PictureName(k.FailedPicture(*page)), "Warning") << k.sheet;
        EXPECT_TRUE(page->BRestart_Test->Visible()) << k.sheet;
        EXPECT_EQ(Buttons(), k.buttons) << k.sheet;
        EXPECT_EQ(M().BCancel->Caption(), "Annuler");
    }
}

TEST_F(CheckPage, WiFiWaitLastsTheDelayOfTheWindowsVersion) {
    struct Case {
        const char* name;
        const char* os;  // "major.minor"
        const char* xp_delay;
        bool ethernet;
        std::uint64_t delay_ms;
    };
    for (const Case& k : {
             Case{"XP", "5.1", nullptr, false, 10000},
             Case{"XP, 3 s", "5.1", "3", false, 3000},
             Case{"XP, not a number", "5.1", "abc", false, 10000},
             Case{"Vista", "6.0", "3", false, 20000},
             Case{"Seven takes the XP delay", "6.1", "3", false, 3000},
             Case{"Ethernet road", "5.1", nullptr, true, 0},
         }) {
        nlohmann::json world;
        world["os"] = {{"major", k.os[0] - '0'}, {"minor", k.os[2] - '0'}};
        Start(world.dump());
        UiAnswerer user;
        AppData().EthernetChosen = k.ethernet;
        if (k.xp_delay) page->LangLinked.Set(shell::kStrings, "Param_Delay_Wait4WiFi_XP_Sec", k.xp_delay);
        const std::uint64_t t0 = Now();
        Enter();
        std::vector<FakeReader::Call> checks = reader.Waiting(false);
        ASSERT_FALSE(checks.empty()) << k.name;
        EXPECT_EQ(checks[0].at - t0, k.delay_ms) << k.name;
        // One attempt a second until the delay has passed.
        EXPECT_EQ(reader.Waiting(true).size(), k.delay_ms / 1000) << k.name;
        if (k.ethernet) {
            EXPECT_TRUE(user.waits.empty());
            EXPECT_TRUE(w->trace.Contains("NONE Process Wait4WiFi (Ethernet)"));
        } else {
            EXPECT_EQ(user.waits, std::vector<std::string>{
                                      "Attente de l'établissement de la liaison WiFi.<BR>Veuillez patienter SVP..."});
        }
        EXPECT_EQ(shell::FormWait(), nullptr) << k.name;
    }
}

TEST_F(CheckPage, BoxAnsweringEndsTheWaitAfterThatAttemptAndItsPause) {
    Start();
    reader.answers_during_wait = true;
    reader.wait_attempt_ms = 700;
    const std::uint64_t t0 = Now();
    Enter();
    EXPECT_EQ(reader.Waiting(true).size(), 1u);
    std::vector<FakeReader::Call> checks = reader.Waiting(false);
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(checks[0].at - t0, 1700u);
}

TEST_F(CheckPage, RestartRunsTheSequenceAgainFromStepOne) {
    Start();
    AppData().EthernetChosen = true;
    reader.line = false;
    Enter();
    ASSERT_EQ(page->PageC->ActivePage()->Name(), "TS_ADSLError");
    reader.calls.clear();
    reader.line = true;
    ASSERT_TRUE(page->BRestart_Test->UserClick());
    ASSERT_EQ(reader.calls.size(), 3u);
    EXPECT_EQ(reader.calls[0].what, "box");
    EXPECT_EQ(reader.calls[0].rows, "1--");  // the rows of the failed run were hidden first
    EXPECT_FALSE(reader.calls[0].waiting);
    EXPECT_EQ(w->ActivePage(), "Page_End_OK");
}

// A program without a box status reader cannot check the box: the first
// step fails as when the box is silent, and nothing lets the user pass on
// to the end page.
TEST_F(CheckPage, WithoutAReaderTheBoxStepFails) {
    StartWizard();
    page = &PageAs<pages::TFm_Check>("Page_Check");
    UiAnswerer user;
    Enter();
    EXPECT_TRUE(user.waits.empty());
    EXPECT_TRUE(w->trace.Contains("NONE Process Wait4WiFi (None Box Status Reader)"));
    EXPECT_TRUE(w->trace.Contains("None Box Status Reader"));
    EXPECT_EQ(w->ActivePage(), "Page_Check");
    EXPECT_EQ(Rows(), "1--");
    EXPECT_EQ(page->HTML_Text_CheckBox->Caption(), "La Pellbox THD n'a pas été détectée !");
    EXPECT_TRUE(page->PageC->Visible());
    EXPECT_EQ(page->PageC->ActivePage()->Name(), "TS_BoxError");
    EXPECT_EQ(Buttons(), "--C");
    w->Advance(10000);
    EXPECT_EQ(w->ActivePage(), "Page_Check");
}

}  // namespace
}  // namespace wiz::test
