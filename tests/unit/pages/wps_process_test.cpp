// The WPS registration page's timers and progress, driven by a fake engine
// in virtual time.
#include <gtest/gtest.h>

#include "pages/page_wifi_wps_process.h"
#include "wps/wps_manager.h"
#include "shell/app_data.h"
#include "shell/form_wait.h"
#include "pages_fixture.h"
#include "support/fake_modules.h"

namespace wiz::test {
namespace {

using pages::TFm_WiFi_WPS_Process;

// Holds the engine's switches and counters outside the WPS manager, so that a test can set them
// during a run and still read them after the manager in the slot is gone.
class FakeEngine {
public:
    // Counts the attempt even when the start is refused.
    bool Engine_Start() {
        ++starts;
        return can_start;
    }
    void Engine_Stop() { ++stops; }
    void Create_WPS_Profile() {
        // The wait window is gone again by the time the test can look, so its text is caught here,
        // while the profile is being made. An empty string means that no visible wait window was
        // up.
        ++profiles;
        shell::TFormWait* f = shell::FormWait();
        wait_text = f && f->Visible() ? f->HTML_Text_Wait->Caption() : "";
    }

    // By default the engine starts and the exchange is still pending. Credentials would be there
    // once it succeeds, so a test changes just `succeeded` to let the box accept.
    bool can_start = true, succeeded = false, credentials = true;
    int starts = 0, stops = 0, profiles = 0;
    std::string wait_text;
};

// The WPS manager in the slot: its engine is the test's FakeEngine.
class EngineModule : public FakeWpsManager {
public:
    // Both lists are empty, so Previous finds no choice to return to and leads to the welcome
    // page. The two names are what the page's detail labels must show.
    explicit EngineModule(FakeEngine& e) : FakeWpsManager(0, 0), e_(e) {
        adapter_selected = "Carte WiFi USB";
        ap_selected = "PELLBOX-1234";
    }
    bool Engine_Start() override { return e_.Engine_Start(); }
    void Engine_Stop() override { e_.Engine_Stop(); }
    bool Create_WPS_Profile() override {
        e_.Create_WPS_Profile();
        return true;
    }
    bool ProtocolSucceeded() const override { return e_.succeeded; }
    bool CredentialsRetrieved() const override { return e_.credentials; }

private:
    // Not owned: the engine must outlive this module.
    FakeEngine& e_;
};

// The base class starts the wizard first, so the page already exists when the reference to it is
// bound. The manager and the time-out text are in place before Enter, when the page uses them.
struct WpsPage : PagesWizard {
    explicit WpsPage(const char* timeout = nullptr) : page(Page<TFm_WiFi_WPS_Process>("Page_WiFi_WPS_Process")) {
        wps::WpsManagerSlot().Put(std::make_unique<EngineModule>(engine));
        if (timeout) page.LangLinked.Set(shell::kStrings, "WPS_Registration_TimeOut_Sec", timeout);
    }
    // Runs before the members are destroyed, so the module goes while the engine it refers to is
    // still there.
    ~WpsPage() { wps::WpsManagerSlot().Reset(); }
    // As Next on the network page goes there.
    void Enter() { Go("Page_WiFi_WPS_Process", true, false, true, false, false); }
    // One enabled timer is enough to count as running, so false proves that both are off.
    bool Running() { return page.RegistrationStepTimer.Enabled() || page.RegistrationTimerLimit.Enabled(); }

    FakeEngine engine;
    TFm_WiFi_WPS_Process& page;
};

// A setting that is not a positive number falls back to 60 seconds: text, nothing, zero and a
// negative value are all tried.
TEST(WpsProcessPage, TimeOutOpensTheFailurePageAfterAsManyStepsAsSeconds) {
    struct Case {
        const char* setting;
        int seconds;
    } cases[] = {{"120", 120}, {"x", 60}, {"", 60}, {"0", 60}, {"-5", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        WpsPage p(c.setting);
        p.Enter();
        ASSERT_EQ(p.w.ActivePage(), "Page_WiFi_WPS_Process");
        EXPECT_EQ(p.engine.starts, 1);
        EXPECT_EQ(p.page.PBEngine->Max(), c.seconds);
        EXPECT_EQ(p.page.PBEngine->Position(), 0);
        EXPECT_EQ(p.page.LWPS_Info_DeviceData->Caption(), "Carte WiFi USB");
        EXPECT_EQ(p.page.LWPS_Info_SSIDData->Caption(), "PELLBOX-1234");
        // Stops one millisecond short of the limit. For 120 that is 119999 ms: 119 steps are done
        // and the page is still open. The last millisecond completes step 120 and opens the
        // failure page.
        p.w.Advance(static_cast<std::uint64_t>(c.seconds) * 1000 - 1);
        EXPECT_EQ(p.w.ActivePage(), "Page_WiFi_WPS_Process");
        EXPECT_EQ(p.page.PBEngine->Position(), c.seconds - 1);
        p.w.Advance(1);
        EXPECT_EQ(p.w.ActivePage(), "Page_WiFi_Warning_Secu");
        EXPECT_TRUE(p.w.trace.Contains("...Engine Time Out"));
        // Only asks for one stop or more, as the exact count is not part of this test.
        EXPECT_GE(p.engine.stops, 1);
        // The bar is back at zero, ready for another visit.
        EXPECT_EQ(p.page.PBEngine->Position(), 0);
        EXPECT_FALSE(p.Running());
        EXPECT_TRUE(p.M().BNext->Visible());
        EXPECT_FALSE(p.M().BPrev->Visible());
        EXPECT_EQ(p.M().BCancel->Caption(), "Annuler");
        EXPECT_EQ(p.engine.profiles, 0);
    }
}

TEST(WpsProcessPage, SuccessCreatesTheProfileUnderTheWaitWindowThenGoesOnByOffer) {
    struct Case {
        std::uint8_t player_mode;
        const char* target;
        bool next_shown;  // the check page shows with its own buttons: Next hidden, Cancel shown
        bool cancel_shown;
    } cases[] = {
        {shell::kPlayerNone, "Page_Check", false, true},
        {shell::kPlayer2P, "Page_2P", true, true},
        {shell::kPlayer3P, "Page_2P", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        WpsPage p;
        shell::AppData().PlayerMode = c.player_mode;
        p.Enter();
        p.w.Advance(30000);
        EXPECT_EQ(p.page.PBEngine->Position(), 30);
        // Set between two steps. The page learns of it only at its next step, so for 999 ms
        // nothing may happen, and at second 31 the profile is made.
        p.engine.succeeded = true;  // the box accepts at second 30
        p.w.Advance(999);
        EXPECT_EQ(p.w.ActivePage(), "Page_WiFi_WPS_Process");
        EXPECT_EQ(p.engine.profiles, 0);
        p.w.Advance(1);
        EXPECT_EQ(p.engine.profiles, 1);
        EXPECT_EQ(p.engine.wait_text, "Raccordement en WiFi en cours...");
        // The window may be hidden or not exist at all; the null test comes first for the second
        // case.
        EXPECT_FALSE(shell::FormWait() && shell::FormWait()->Visible());
        EXPECT_EQ(p.w.ActivePage(), c.target);
        // Reads the buttons recorded at the switch, since the page that opened may have changed
        // them afterwards. The name is asserted first so that the flags below belong to the right
        // page.
        ASSERT_EQ(p.LastShown().page, c.target);
        EXPECT_EQ(p.LastShown().next, c.next_shown);
        EXPECT_FALSE(p.LastShown().prev);
        EXPECT_EQ(p.LastShown().cancel, c.cancel_shown);
        EXPECT_EQ(p.page.PBEngine->Position(), 0);
        EXPECT_FALSE(p.Running());
        EXPECT_GE(p.engine.stops, 1);
    }
}

// The exchange succeeds but yields nothing to build a profile from. That counts as a failure at
// the next step, second 6, without waiting for the time-out.
TEST(WpsProcessPage, ExchangeWithoutCredentialsOpensTheFailurePage) {
    WpsPage p;
    p.engine.credentials = false;
    p.Enter();
    p.w.Advance(5000);
    p.engine.succeeded = true;
    p.w.Advance(1000);
    EXPECT_EQ(p.w.ActivePage(), "Page_WiFi_Warning_Secu");
    EXPECT_EQ(p.engine.profiles, 0);
    EXPECT_FALSE(p.Running());
}

TEST(WpsProcessPage, EngineThatDoesNotStartLeavesThePageIdle) {
    WpsPage p;
    p.engine.can_start = false;
    p.Enter();
    EXPECT_FALSE(p.Running());
    // Five minutes of virtual time: a timer started in spite of the refusal would move the bar or
    // open the failure page.
    p.w.Advance(300000);
    EXPECT_EQ(p.w.ActivePage(), "Page_WiFi_WPS_Process");
    EXPECT_EQ(p.page.PBEngine->Position(), 0);
}

TEST(WpsProcessPage, PreviousStopsTheEngineAndTheTimers) {
    WpsPage p;
    p.Enter();
    p.w.Advance(10000);
    ASSERT_TRUE(p.M().BPrev->UserClick());
    EXPECT_EQ(p.w.ActivePage(), "Page_Welcome");
    // Exactly one stop here, unlike in the time-out test.
    EXPECT_EQ(p.engine.stops, 1);
    EXPECT_FALSE(p.Running());
    EXPECT_FALSE(p.page.FlashPlayer->Playing());
    // A timer left running would go on in this time and could pull the user off the welcome page.
    p.w.Advance(200000);
    EXPECT_EQ(p.w.ActivePage(), "Page_Welcome");
}

TEST(WpsProcessPage, CancelKeepsTheRegistrationOnNoAndStopsItWhenTheProgramEnds) {
    WpsPage p;
    p.Enter();
    p.w.Advance(10000);
    // The answer is No: the question is shown once, and the engine and timers must carry on as if
    // Cancel had not been clicked.
    p.user.answer_yes = false;
    ASSERT_TRUE(p.M().BCancel->UserClick());
    EXPECT_EQ(p.user.texts.size(), 1u);
    EXPECT_EQ(p.engine.stops, 0);
    EXPECT_TRUE(p.Running());

    p.user.answer_yes = true;
    ASSERT_TRUE(p.M().BCancel->UserClick());
    EXPECT_TRUE(p.w.Terminated());
    // Terminating does not yet release the pages, so the test does it here to see the stop. From
    // this line on `page` refers to a destroyed object, so Running() can't be called; the engine
    // belongs to the test and can still be read.
    p.w.main.reset();  // the main window closes and releases its pages
    EXPECT_EQ(p.engine.stops, 1);
}

TEST(WpsProcessPage, WithoutAnEngineTheDetailsReadDashAndNothingRuns) {
    WpsPage p;
    // Takes out the manager that the constructor put in. The page must still open, with dashes for
    // the names and no timer started.
    wps::WpsManagerSlot().Reset();
    p.Enter();
    EXPECT_EQ(p.page.LWPS_Info_DeviceData->Caption(), "-");
    EXPECT_EQ(p.page.LWPS_Info_SSIDData->Caption(), "-");
    EXPECT_FALSE(p.Running());
}

}  // namespace
}  // namespace wiz::test
