// Page switching by the page manager (GOFrame), with probe pages that log
// the calls the manager makes to them.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "pages/page_table.h"
#include "shell/tools.h"
#include "support/wizard_fixture.h"

namespace wiz::test {
namespace {

using Log = std::vector<std::string>;

class ProbePage : public wizard::TFm_Page {
public:
    ProbePage(std::string id, Log& log)
        : wizard::TFm_Page("Fm_" + id, id, "Frame_" + id, "TFm_" + id), id_(std::move(id)), log_(log) {}

    bool CanExit() override {
        Note("CanExit");
        return allow_exit;
    }
    bool CanEnter() override {
        Note("CanEnter");
        if (during_enter) during_enter();
        if (!redirect.empty()) {
            Manager()->GOFrame(redirect, true, false, true, true, false);
            return false;
        }
        return allow_enter;
    }
    void DoOnEnter(ui::Control*) override { Note("Enter"); }
    void DoOnExit(ui::Control*) override { Note("Exit"); }
    // The display events note the page shown when they run.
    void DoOnBeforeDisplay(ui::Control*) override { Note("BeforeDisplay@" + Manager()->ActivePageName()); }
    void DoOnAfterDisplay(ui::Control*) override { Note("AfterDisplay@" + Manager()->ActivePageName()); }

    bool allow_exit = true;
    bool allow_enter = true;
    std::string redirect;                // CanEnter switches there (previous, cancel as quit) and refuses
    std::function<void()> during_enter;  // runs inside CanEnter (a wait, say)

private:
    void Note(const std::string& what) { log_.push_back(id_ + ":" + what); }
    std::string id_;
    Log& log_;
};

class FrameManagerTest : public WizardFixture {
protected:
    // Registers a probe page as "Page_<id>" after the 22 pages; the tab owns it.
    ProbePage& AddProbe(const std::string& id) {
        ui::Panel holder(nullptr, "holder");
        auto& page = static_cast<ProbePage&>(holder.Adopt(std::make_unique<ProbePage>(id, log)));
        page.InitFrame(&w->main->CSGO, &w->main->siLDispatch, &M());
        page.InitFrameEvents();
        M().Build_Frame(&page, "Page_" + id);
        return page;
    }

    void SetUp() override {
        StartWizard();
        a = &AddProbe("A");
        b = &AddProbe("B");
        c = &AddProbe("C");
        ShowPage("Page_A", false, true, true, true);
        log.clear();
    }

    Log log;
    ProbePage* a = nullptr;
    ProbePage* b = nullptr;
    ProbePage* c = nullptr;
};

TEST_F(FrameManagerTest, SwitchCallsTheChecksThenTheEventsAroundTheTabSwitch) {
    struct Case {
        bool forced;
        Log expected;
    };
    for (const Case& k : {
             Case{false,
                  {"A:CanExit", "B:CanEnter", "A:Exit", "B:Enter", "B:BeforeDisplay@Page_A", "B:AfterDisplay@Page_B"}},
             Case{true, {"B:BeforeDisplay@Page_A", "B:AfterDisplay@Page_B"}},
         }) {
        ShowPage("Page_A", false, true, true, true);
        log.clear();
        M().GOFrame("Page_B", true, false, true, false, k.forced);
        EXPECT_EQ(log, k.expected) << "forced " << k.forced;
        EXPECT_EQ(Buttons(), "P-C");
        EXPECT_EQ(M().BCancel->Caption(), "Annuler");
    }
}

TEST_F(FrameManagerTest, SwitchToTheShownPageOnlyFiresTheDisplayEventsAgain) {
    M().GOFrame("page_a", true, false, false, false, false);  // the lookup ignores case
    EXPECT_EQ(log, (Log{"A:BeforeDisplay@Page_A", "A:AfterDisplay@Page_A"}));
    EXPECT_EQ(Buttons(), "P--");
    EXPECT_EQ(M().BCancel->Caption(), "Quitter");  // left as the previous switch set it
    EXPECT_TRUE(w->trace.Contains("Stay on same Frame !"));
}

TEST_F(FrameManagerTest, RefusedSwitchKeepsThePageAndItsButtons) {
    struct Case {
        bool exit_refused;
        Log expected;
        const char* trace;
    };
    for (const Case& k : {
             Case{true, {"A:CanExit"}, "Page switch refused by Current page : Page_A"},
             Case{false, {"A:CanExit", "B:CanEnter"}, "Page switch refused by Next page : page_b"},
         }) {
        a->allow_exit = !k.exit_refused;
        b->allow_enter = k.exit_refused;
        log.clear();
        M().GOFrame("page_b", true, false, false, false, false);
        EXPECT_EQ(log, k.expected);
        EXPECT_TRUE(w->trace.Contains(k.trace)) << k.trace;
        EXPECT_EQ(w->ActivePage(), "Page_A");
        EXPECT_EQ(Buttons(), "-NC");
        EXPECT_EQ(M().BCancel->Caption(), "Quitter");
    }
}

TEST_F(FrameManagerTest, RedirectingCanEnterLeavesTheThirdPageWithTheInnerButtons) {
    b->redirect = "Page_C";
    M().GOFrame("Page_B", false, true, true, false, false);
    EXPECT_EQ(w->ActivePage(), "Page_C");
    EXPECT_EQ(log, (Log{"A:CanExit", "B:CanEnter", "A:CanExit", "C:CanEnter", "A:Exit", "C:Enter",
                        "C:BeforeDisplay@Page_A", "C:AfterDisplay@Page_C"}));
    EXPECT_EQ(Buttons(), "P-C");
    EXPECT_EQ(M().BCancel->Caption(), "Quitter");
}

// A check that pumps the loop for a while: another switch made meanwhile (by a
// page's own timer or button) wins, and the switch that waited is dropped:
// neither the page left nor the page asked for hears of it again.
TEST_F(FrameManagerTest, ASwitchMadeDuringTheChecksWinsAndTheWaitingOneIsDropped) {
    b->during_enter = [] { ASSERT_TRUE(shell::PumpedWait(1000)); };
    Loop().StartTimer(500, false, [this] { M().GOFrame("Page_C", true, true, false, false, true); });
    M().GOFrame("Page_B", false, true, true, false, false);
    EXPECT_EQ(w->ActivePage(), "Page_C");
    EXPECT_EQ(log, (Log{"A:CanExit", "B:CanEnter", "C:BeforeDisplay@Page_A", "C:AfterDisplay@Page_C"}));
    EXPECT_EQ(Buttons(), "PN-");
    EXPECT_TRUE(w->trace.Contains("Page switch dropped : another switch took place meanwhile"));
}

// The buttons wait while a switch runs, whatever protection a check takes and
// gives back meanwhile (the Wi-Fi manager's during a connection); they come
// back when the switch is done.
TEST_F(FrameManagerTest, TheButtonsWaitWhileASwitchRuns) {
    std::vector<std::string> enabled;  // Next's state at each moment
    auto note = [&](const char* when) {
        enabled.push_back(std::string(when) + (M().BNext->Enabled() ? " on" : " off"));
    };
    b->during_enter = [&] {
        note("check");
        M().Buttons_Protection(true);
        M().Buttons_Protection(false);
        note("after a nested protection");
        ASSERT_TRUE(shell::PumpedWait(1000));
    };
    note("before");
    M().GOFrame("Page_B", false, true, true, false, false);
    note("after");
    EXPECT_EQ(enabled,
              (std::vector<std::string>{"before on", "check off", "after a nested protection off", "after on"}));
    EXPECT_EQ(w->ActivePage(), "Page_B");
    // Protections taken outside a switch nest too: the last one given back frees the buttons.
    M().Buttons_Protection(true);
    M().Buttons_Protection(true);
    M().Buttons_Protection(false);
    EXPECT_FALSE(M().BCancel->Enabled());
    M().Buttons_Protection(false);
    EXPECT_TRUE(M().BCancel->Enabled());
}

TEST_F(FrameManagerTest, UnknownPageOnlyTraces) {
    M().GOFrame("Page_Nowhere", true, false, false, false, false);
    EXPECT_TRUE(w->trace.Contains("Target Page \"Page_Nowhere\" Not Found"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(w->ActivePage(), "Page_A");
    EXPECT_EQ(Buttons(), "-NC");
}

TEST_F(FrameManagerTest, EmptyEventsAreSkipped) {
    for (ProbePage* p : {a, b}) {
        p->SetOnExit(nullptr);
        p->SetOnEnter(nullptr);
        p->SetOnBeforeDisplay(nullptr);
    }
    M().GOFrame("Page_B", false, true, true, false, false);
    EXPECT_EQ(log, (Log{"A:CanExit", "B:CanEnter", "B:AfterDisplay@Page_B"}));
    b->SetOnAfterDisplay(nullptr);
    log.clear();
    M().GOFrame("Page_B", false, true, true, false, false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(w->ActivePage(), "Page_B");
}

TEST_F(FrameManagerTest, ButtonsProtectionDisablesHiddenButtonsToo) {
    ASSERT_FALSE(M().BSupport->Visible());
    ASSERT_FALSE(M().BPrev->Visible());
    M().Buttons_Protection(true);
    for (ui::GlassButton* button : {M().BSupport, M().BPrev, M().BNext, M().BCancel})
        EXPECT_FALSE(button->Enabled()) << button->Name();
    EXPECT_EQ(Buttons(), "-NC");
    EXPECT_FALSE(M().BSupport->Visible());
    EXPECT_TRUE(w->trace.Contains("Protection Activated = True"));
    M().Buttons_Protection(false);
    for (ui::GlassButton* button : {M().BSupport, M().BPrev, M().BNext, M().BCancel})
        EXPECT_TRUE(button->Enabled()) << button->Name();
}

TEST_F(FrameManagerTest, PagesAreKnownByTheirComponentNames) {
    EXPECT_EQ(test::PageNamed("Page_Welcome").Frame_Name(), "Fm_Welcome");
    // The manager tells the shown page by its component name: no two pages share one.
    std::set<std::string> names;
    for (const auto& [page_name, page] : M().Pages()) EXPECT_TRUE(names.insert(page->Frame_Name()).second) << page_name;
    EXPECT_EQ(names.size(), 25u);
}

}  // namespace
}  // namespace wiz::test
