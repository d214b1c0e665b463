// The session: what one run of the program keeps. A new session starts with
// nothing of the runs before it, ends what its run left (the modules first, in
// their order, while the windows still exist), and a session started inside
// another hides it until it ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autouser/sim_run.h"
#include "box/box_status_reader.h"
#include "netconfig/network_setup.h"
#include "shell/app_data.h"
#include "shell/application.h"
#include "shell/form_dialer.h"
#include "shell/form_wait.h"
#include "shell/main_window_links.h"
#include "shell/session.h"
#include "sim/sim_pc.h"
#include "support/fake_modules.h"
#include "support/sim_wizard.h"
#include "unit/scenario/road_runner.h"
#include "ui/form.h"
#include "wifi/profile.h"
#include "wifi/wifi_manager.h"
#include "wifi_impl/force_ndis_latch.h"
#include "wps/wps_manager.h"

namespace wiz::test {
namespace {

// What the current session holds of a run, by name.
std::vector<std::string> Held() {
    std::vector<std::string> held;
    auto note = [&](bool set, const char* name) {
        if (set) held.push_back(name);
    };
    note(!shell::AppData().ProductName.empty() || shell::AppData().TestMode, "AppData");
    note(!shell::Application.Title().empty(), "title");
    note(shell::MainWindow().form != nullptr, "main window");
    note(wifi::WiFiManagerFactory::Installed(), "Wi-Fi factory");
    note(wps::WpsManagerFactory::Installed(), "WPS factory");
    note(box::BoxStatusReaderFactory::Installed(), "box factory");
    note(netconfig::NetworkSetupFactory::Installed(), "network set-up factory");
    note(static_cast<bool>(wifi::WiFiManagerSlot()), "Wi-Fi manager");
    note(static_cast<bool>(wps::WpsManagerSlot()), "WPS manager");
    note(static_cast<bool>(box::BoxStatusReaderSlot()), "box status reader");
    note(!wifi::Profile().Key.empty(), "profile");
    note(wifi::ForceNDISLatch(), "NDIS latch");
    note(shell::DialerSlot() != nullptr, "progress window");
    note(shell::FormWait() != nullptr, "wait window");
    return held;
}

const std::vector<std::string> kEverything = {"AppData",
                                              "title",
                                              "main window",
                                              "Wi-Fi factory",
                                              "WPS factory",
                                              "box factory",
                                              "network set-up factory",
                                              "Wi-Fi manager",
                                              "WPS manager",
                                              "box status reader",
                                              "profile",
                                              "NDIS latch",
                                              "progress window",
                                              "wait window"};

// Leaves one of everything in the current session.
void LeaveEverything(ui::Form& main_form) {
    shell::AppData().ProductName = "Pellbox THD";
    shell::AppData().TestMode = true;
    shell::Application.SetTitle("Pellbox THD");
    shell::SetMainWindow({&main_form, nullptr, nullptr, nullptr, nullptr});
    wifi::WiFiManagerFactory::Install([] { return std::make_unique<FakeWiFiManager>(); });
    wps::WpsManagerFactory::Install([] { return std::make_unique<FakeWpsManager>(); });
    box::BoxStatusReaderFactory::Install([] { return std::make_unique<FakeBoxReader>(); });
    netconfig::NetworkSetupFactory::Install([] { return std::make_unique<FakeNetworkSetup>(); });
    wifi::WiFiManagerSlot().Create();
    wps::WpsManagerSlot().Create();
    box::BoxStatusReaderSlot().Create();
    wifi::SetProfileKey("Kq7Zp2Lm9Xc4");
    wifi::SetForceNDISLatch();
    shell::TFrmDialer::Create();
    ASSERT_TRUE(shell::Show_FormWait("Recherche du boîtier..."));
}

TEST(Session, ANewSessionHoldsNothingOfTheOneBefore) {
    SimWizard sim;  // the PC and the UI host the windows need
    ui::Form main_form("FormWZ", "Configuration de la connexion");
    {
        shell::Session first;
        LeaveEverything(main_form);
        ASSERT_EQ(Held(), kEverything);
    }
    shell::Session second;
    EXPECT_EQ(Held(), std::vector<std::string>{});
}

// A run's trace switch and secrets are the process's: off and none around it.
class SessionOfARun : public autouser::RunFixture {};

TEST_F(SessionOfARun, KeepsItsStateToItself) {
    shell::Session test;
    shell::AppData().ProductName = "the test's";
    std::vector<std::string> on_welcome;
    autouser::SimRunOptions o;
    o.world_text = sim::SimPc::DefaultWorldText();
    o.on_event = [&](const autouser::Event& e) {
        if (e.kind == "page" && on_welcome.empty()) on_welcome = Held();
    };
    autouser::SimRunResult r = autouser::RunOnWorld(o);
    ASSERT_EQ(r.status, autouser::kRunEnded) << r.reason;
    // The run filled its own record, named itself, installed its modules...
    EXPECT_EQ(on_welcome, (std::vector<std::string>{"AppData", "title", "main window", "Wi-Fi factory", "WPS factory",
                                                    "box factory", "network set-up factory", "box status reader"}));
    // ...and none of it reached the test's session, current again.
    EXPECT_EQ(&shell::CurrentSession(), &test);
    EXPECT_EQ(shell::AppData().ProductName, "the test's");
    shell::AppData().ProductName.clear();
    EXPECT_EQ(Held(), std::vector<std::string>{});
}

// Modules that write in `log` as they go, and whether the windows were still there.
template <class Fake>
struct Logged : Fake {
    Logged(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    ~Logged() override {
        bool windows = shell::DialerSlot() != nullptr && shell::FormWait() != nullptr;
        log_.push_back(name_ + (windows ? ", windows open" : ", windows gone"));
    }
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(Session, EndsTheModulesInTheirOrderWhileTheWindowsStillExist) {
    SimWizard sim;
    std::vector<std::string> log;
    {
        shell::Session run;
        // Made in the reverse order of their end.
        box::BoxStatusReaderSlot().Put(std::make_unique<Logged<FakeBoxReader>>(log, "box status reader"));
        wps::WpsManagerSlot().Put(std::make_unique<Logged<FakeWpsManager>>(log, "WPS manager"));
        wifi::WiFiManagerSlot().Put(std::make_unique<Logged<FakeWiFiManager>>(log, "Wi-Fi manager"));
        shell::TFrmDialer::Create();
        ASSERT_TRUE(shell::Show_FormWait("Connexion..."));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Wi-Fi manager, windows open", "WPS manager, windows open",
                                             "box status reader, windows open"}));
}

TEST(Session, OneStartedInsideAnotherHidesItUntilItEnds) {
    shell::Session outer;
    EXPECT_EQ(&shell::CurrentSession(), &outer);
    shell::AppData().ProductName = "outer";
    wifi::SetForceNDISLatch();
    {
        shell::Session inner;
        EXPECT_EQ(&shell::CurrentSession(), &inner);
        EXPECT_EQ(shell::AppData().ProductName, "");
        EXPECT_FALSE(wifi::ForceNDISLatch());
        shell::AppData().ProductName = "inner";
    }
    EXPECT_EQ(&shell::CurrentSession(), &outer);
    EXPECT_EQ(shell::AppData().ProductName, "outer");
    EXPECT_TRUE(wifi::ForceNDISLatch());
}

}  // namespace
}  // namespace wiz::test
