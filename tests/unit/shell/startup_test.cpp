// Start-up of the program on the simulated PC.
#include <gtest/gtest.h>

#include "shell/app_data.h"
#include "support/sim_wizard.h"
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

TEST(Startup, QuitParameterInAnyCaseEndsBeforeAnyWindow) {
    for (const char* param : {"-Q", "-quit", "x-qy"}) {
        SimWizard w(std::string(R"({"program": {"parameters": [")") + param + R"("]}})");
        w.Start();
        EXPECT_TRUE(w.Terminated()) << param;
        EXPECT_TRUE(w.trace.Contains("QUIT From Command Line")) << param;
        EXPECT_FALSE(w.main->Visible());
    }
}

}  // namespace
}  // namespace wiz::test
