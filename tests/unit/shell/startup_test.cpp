// Start-up of the program on the simulated PC.
#include <gtest/gtest.h>

#include "shell/app_data.h"
#include "shell/process_serial_killer.h"
#include "shell/form_dialog.h"
#include "support/sim_wizard.h"
#include "support/ui_answerer.h"
#include "unit/shell/tracer_switch.h"
#include "wizard/frame_manager.h"

namespace wiz::test {
namespace {

TEST(Startup, ShowsTheWelcomePageHalfASecondAfterCreation) {
    SimWizard w;
    w.Start();
    EXPECT_FALSE(w.main->Visible());
    w.Advance(499);
    EXPECT_FALSE(w.main->Visible());
    w.Advance(1);
    EXPECT_TRUE(w.main->Visible());
    EXPECT_EQ(w.ActivePage(), "Page_Welcome");
    EXPECT_EQ(wizard::FrameManager()->Pages().size(), 22u);
}

// The pages after the welcome page are built in loop turns of their own; a
// switch to one not built yet builds it and those before it, not the rest.
TEST(Startup, ASwitchBeforeThePagesAreBuiltBuildsOnlyUpToItsPage) {
    SimWizard w;
    w.Start();
    wizard::TFm_Frame_Manager* m = nullptr;
    int built_at_switch = -1;
    w.pc.VirtualLoop()->StartTimer(500, false, [&] {
        m = wizard::FrameManager();
        built_at_switch = m->MasterPageControl()->PageCount();
        m->GOFrame("Page_WiFi_Device_Selector", false, true, true, false, true);
    });
    w.Advance(500);
    ASSERT_NE(m, nullptr);
    EXPECT_LT(built_at_switch, 5);
    EXPECT_EQ(m->ActivePageName(), "Page_WiFi_Device_Selector");
    const int built_after_switch = m->MasterPageControl()->PageCount();
    EXPECT_EQ(built_after_switch, 6);  // the welcome page, then the table's order up to the device selector
    w.Advance(100);
    EXPECT_EQ(m->MasterPageControl()->PageCount(), 22);
}

TEST(Startup, QuitParameterInAnyCaseEndsBeforeAnyWindow) {
    for (const char* param : {"-Q", "-quit", "x-qy"}) {
        SimWizard w(std::string(R"({"program": {"parameters": [")") + param + R"("]}})");
        w.Start();
        EXPECT_TRUE(w.Terminated()) << param;
        EXPECT_TRUE(w.trace.Contains("QUIT From Command Line")) << param;
        EXPECT_FALSE(w.main->Visible());
    }
}

TEST(Startup, QuitOrderIsNotReadFromTheProgramPath) {
    SimWizard w(R"({"program": {"path": "C:\\Users\\jean-quentin\\wizconnect.exe"}})");
    w.Start();
    EXPECT_FALSE(w.Terminated());
    w.Advance(500);
    EXPECT_TRUE(w.main->Visible());
}

TEST(Startup, TestModeOptionMustMatchWhole) {
    struct Case {
        const char* param;
        bool test_mode;
    } cases[] = {{"-T", true}, {"-t", true}, {"-TEST", true}, {"-Test", true}, {"-test2", false}, {"Test", false}};
    for (const Case& c : cases) {
        SimWizard w(std::string(R"({"program": {"parameters": [")") + c.param + R"("]}})");
        w.Start();
        EXPECT_EQ(shell::AppData().TestMode, c.test_mode) << c.param;
        EXPECT_EQ(w.trace.Contains("Dectection : TEST MODE"), c.test_mode) << c.param;
        EXPECT_FALSE(w.Terminated()) << c.param;
    }
}

TEST(Startup, UserWithoutAdministratorRightsIsWarnedAndTheProgramEnds) {
    SimWizard w(R"({"user": {"administrator": false}})");
    SwitchTracerOn(w);
    UiAnswerer user("BOK");
    w.Start();
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].text,
              "Vous ne disposez pas des droits 'Administrateur' sur ce poste!\r\n\r\n         L'application va "
              "maintenant être quittée. ");
    EXPECT_EQ(user.shown[0].title, "AVERTISSEMENT");
    EXPECT_EQ(user.shown[0].icon, "dWarning");
    EXPECT_TRUE(user.shown[0].ok);
    EXPECT_FALSE(user.shown[0].yes);
    EXPECT_EQ(shell::FormDialog(), nullptr);
    EXPECT_TRUE(w.trace.Contains("Current User = NOT Admin"));
    EXPECT_TRUE(w.Terminated());
    // Nothing of the rest of start-up ran: no process killer, no start-up timer.
    EXPECT_EQ(w.main->Killer, nullptr);
    w.Advance(1000);
    EXPECT_FALSE(w.main->Visible());
}

TEST(Startup, ForceAdminGoesOnWithoutAdministratorRights) {
    SimWizard w(R"({"user": {"administrator": false}, "program": {"parameters": ["-forceadmin"]}})");
    SwitchTracerOn(w);
    UiAnswerer user("BOK");
    w.Start();
    EXPECT_TRUE(user.shown.empty());
    EXPECT_TRUE(shell::AppData().ForceAdmin);
    EXPECT_TRUE(w.trace.Contains("Current User = Admin"));
    w.Advance(500);
    EXPECT_EQ(w.ActivePage(), "Page_Welcome");
}

}  // namespace
}  // namespace wiz::test
