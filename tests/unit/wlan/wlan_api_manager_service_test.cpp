// The WLAN manager's creation and destruction on the simulated PC: the
// wireless service checked, started and watched in virtual time (WZCSVC on
// XP, WLANSVC from Vista on), stopped again on destruction when asked and
// when the manager started it; the library loaded and freed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "unit/wlan/manager_pc.h"
#include "wlan/wlanapi_ntservice_activation.h"

namespace wiz::test {
namespace {

using wlan::TWLANAPIManager;

// The service manager of the simulated PC, with the virtual time at which
// each state check began (its first listing, the one that asks for the size).
class CheckTimes : public platform::Services {
public:
    CheckTimes(platform::Services& inner, SimLoop& loop) : inner_(inner), loop_(loop) {}
    platform::CallHandle List(std::size_t bytes, std::function<void(platform::ServiceAnswer)> done) override {
        if (bytes == wlan::kServiceProbeBytes) checks.push_back(static_cast<std::uint32_t>(loop_.Now()));
        return inner_.List(bytes, std::move(done));
    }
    platform::CallHandle Start(const std::string& name, std::function<void(platform::ServiceAnswer)> done) override {
        return inner_.Start(name, std::move(done));
    }
    platform::CallHandle Stop(const std::string& name, std::function<void(platform::ServiceAnswer)> done) override {
        return inner_.Stop(name, std::move(done));
    }
    std::vector<std::uint32_t> checks;

private:
    platform::Services& inner_;
    SimLoop& loop_;
};

std::string XpWorld(const std::string& wzcsvc_state, std::uint32_t start_ms) {
    return R"({"services": [{"key_name": "WZCSVC", "display_name": "Configuration automatique sans fil", "state": ")" +
           wzcsvc_state + R"(", "start_ms": )" + std::to_string(start_ms) + "}]}";
}

TEST(WLANAPIManagerService, XpStartsWZCSVCAndWatchesItEvery150msFor1500msThenOnceMoreAfter300ms) {
    // A check takes two listings of 20 ms each; the start request is made
    // when the first check ends (40 ms) and answered at 60 ms.
    struct Case {
        const char* what;
        std::uint32_t start_ms;
        std::vector<std::uint32_t> checks;
        bool running;
    };
    const Case cases[] = {
        // Checks 150 ms after the previous one ended while less than 1500 ms
        // passed since the request (the last at 1540 ms), then 300 ms later.
        {"never runs", 60000, {0, 210, 400, 590, 780, 970, 1160, 1350, 1540, 1880}, false},
        // Running at 440 ms: seen by the check of 590 ms, no more waiting.
        {"runs after 400 ms", 400, {0, 210, 400, 590}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManagerPc w(XpWorld("stopped", c.start_ms), WlanOs::XP);
        CheckTimes times(w.pc.services, w.loop());
        ThePc().services = &times;
        auto m = w.Make();
        EXPECT_EQ(times.checks, c.checks);
        EXPECT_EQ(w.pc.services.requests, std::vector<std::string>{"start WZCSVC"});
        EXPECT_EQ(m->ServiceName(), "WZCSVC");
        EXPECT_FALSE(m->ServiceWasRunning());
        EXPECT_EQ(m->ServiceRunning(), c.running);
        EXPECT_TRUE(w.Logs("Starting service WZCSVC...."));
        EXPECT_EQ(w.Logs("Waiting more 300ms  for service State change...."), !c.running);
        EXPECT_EQ(w.Logs("! Error : Error Starting Service(WZCSVC) Failed !"), !c.running);
        EXPECT_EQ(w.api.client_version, 1u);  // XP's Native Wi-Fi client
        m.reset();
        ThePc().services = &w.pc.services;
    }
}

TEST(WLANAPIManagerService, VistaFindsWLANSVCRunningAndLeavesItRunningOnDestruction) {
    ManagerPc w(kRunningServices, WlanOs::Vista);
    auto m = w.Make();
    m->RestoreServiceStateOnDestroy = true;
    EXPECT_TRUE(m->APILoaded());
    EXPECT_EQ(m->ServiceName(), "WLANSVC");
    EXPECT_TRUE(m->ServiceWasRunning());
    EXPECT_TRUE(w.Logs("Service WLANSVC is already running. (no start needed)"));
    EXPECT_EQ(w.api.client_version, 2u);
    m.reset();
    EXPECT_TRUE(w.pc.services.requests.empty());
    EXPECT_FALSE(w.Logs("Restoring service WLANSVC state by stopping it...."));
    EXPECT_FALSE(w.api.loaded);  // freed on destruction
    EXPECT_EQ(w.pc.services.Find("WLANSVC")->state, platform::ServiceState::Running);
}

TEST(WLANAPIManagerService, DestructionStopsTheServiceItStartedOnlyWhenAsked) {
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore);
        ManagerPc w(XpWorld("stopped", 400), WlanOs::XP);
        auto m = w.Make();
        m->RestoreServiceStateOnDestroy = restore;
        m.reset();
        std::vector<std::string> expected = {"start WZCSVC"};
        if (restore) expected.push_back("stop WZCSVC");
        EXPECT_EQ(w.pc.services.requests, expected);
        EXPECT_EQ(w.Logs("Restoring service WZCSVC state by stopping it...."), restore);
    }
}

TEST(WLANAPIManagerService, AServiceStateThatCannotBeReadForgetsTheService) {
    ManagerPc w(XpWorld("stopped", 400), WlanOs::XP);
    w.pc.faults.Add("Services.Enumerate", platform::kErrorAccessDenied);
    auto m = w.Make();
    EXPECT_TRUE(m->APILoaded());
    EXPECT_EQ(m->ServiceName(), "");
    EXPECT_TRUE(w.Logs("! Error : Error CheckServiceState(WZCSVC) Failed !"));
    m->RestoreServiceStateOnDestroy = true;
    m.reset();
    EXPECT_TRUE(w.pc.services.requests.empty());
}

TEST(WLANAPIManagerService, WithoutTheLibraryNoServiceIsTouchedAndCreationSucceeds) {
    ManagerPc w(XpWorld("stopped", 400), WlanOs::XP);
    w.api.loadable = false;
    CheckTimes times(w.pc.services, w.loop());
    ThePc().services = &times;
    auto m = w.Make();
    EXPECT_FALSE(m->APILoaded());
    EXPECT_TRUE(times.checks.empty());
    EXPECT_EQ(m->WLANAdaptersCount(), 0);
    m->RestoreServiceStateOnDestroy = true;
    m.reset();
    EXPECT_TRUE(w.pc.services.requests.empty());
    EXPECT_EQ(w.api.Count("Free"), 0u);
    ThePc().services = &w.pc.services;
}

}  // namespace
}  // namespace wiz::test
