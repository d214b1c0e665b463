// The taskbar button after start-up: before Vista the application's own
// window holds it, with the application title; from Vista on the main window.
#include <gtest/gtest.h>

#include "support/sim_wizard.h"

namespace wiz::test {
namespace {

TEST(TaskbarButton, ApplicationWindowBeforeVistaMainWindowFromVistaOn) {
    struct Case {
        const char* os;
        bool main_window;  // the main window holds the button
        const char* text;
    } cases[] = {
        {R"({"major": 5, "minor": 1, "service_pack": "Service Pack 3"})", false, "Configuration WiFi Pellbox"},
        {R"({"major": 5, "minor": 2, "service_pack": "Service Pack 2"})", false, "Configuration WiFi Pellbox"},
        {R"({"major": 6, "minor": 0, "service_pack": "Service Pack 2"})", true, "Configuration de la connexion"},
        {R"({"major": 6, "minor": 1, "service_pack": "Service Pack 1"})", true, "Configuration de la connexion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        SimWizard w(std::string(R"({"os": )") + c.os + "}");
        w.Start();
        w.Advance(600);
        ASSERT_EQ(w.ActivePage(), "Page_Welcome");
        EXPECT_EQ(w.host.taskbar_form, c.main_window ? w.main.get() : nullptr);
        EXPECT_EQ(w.host.TaskbarButtonText(), c.text);
    }
}

}  // namespace
}  // namespace wiz::test
