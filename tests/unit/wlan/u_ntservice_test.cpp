// Service control of the legacy helpers on the simulated PC: services found
// by key name and display name, the 72000-byte listing, start and stop
// requests with their traces, a fault at each step, and the loop pumping
// while the helpers wait for the manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "unit/wlan/wlan_pc.h"
#include "wlan/u_ntservice.h"

namespace wiz::test {
namespace {

using Lines = std::vector<std::string>;

constexpr char kWorld[] = R"({"services": [
  {"key_name": "WZCSVC", "display_name": "Configuration automatique sans fil", "state": "running"},
  {"key_name": "Dhcp", "display_name": "Client DHCP"},
  {"key_name": "Lent", "display_name": "Service lent", "state": "start_pending"},
  {"key_name": "Client DHCP", "display_name": "Homonyme", "state": "running"}
]})";

TEST(CheckServiceState, FindsByKeyNameOrDisplayNameAndOtherwiseLeavesStarted) {
    struct Case {
        const char* name;
        bool started_before;
        bool found;
        bool started_after;
    };
    const Case cases[] = {
        {"WZCSVC", false, true, true},
        {"wzcsvc", false, true, true},
        {"configuration automatique SANS FIL", false, true, true},
        {"Dhcp", true, true, false},
        {"Lent", true, true, false},  // starting is not running
        // The first entry whose key name or display name fits decides.
        {"Client DHCP", false, true, false},
        {"Inconnu", true, false, true},
        {"Inconnu", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WlanPc w(kWorld);
        bool started = c.started_before;
        EXPECT_EQ(wlan::CheckServiceState(c.name, started), c.found);
        EXPECT_EQ(started, c.started_after);
    }
    WlanPc w(kWorld);
    bool started = false;
    wlan::CheckServiceState("Configuration automatique sans fil", started);
    EXPECT_EQ(w.Lines(), (Lines{"> NTService - CheckServiceState", "ServiceName = Configuration automatique sans fil",
                                "Result Process = True", "Result [Configuration automatique sans fil] = True",
                                "< NTService - CheckServiceState"}));
}

TEST(CheckServiceState, AListLargerThanItsBufferIsAFailedListing) {
    WlanPc w(kWorld);
    // 300 entries of 452 bytes each: more than 72000.
    for (int i = 0; i < 300; ++i) {
        std::string name = std::to_string(1000 + i) + std::string(96, 'x');
        w.pc.services.Add({name, name, platform::ServiceState::Running});
    }
    ASSERT_GT(w.pc.services.ListBytes(), wlan::kServiceListBytes);
    bool started = true;
    EXPECT_FALSE(wlan::CheckServiceState("Dhcp", started));
    EXPECT_TRUE(started);
    EXPECT_EQ(w.Lines(), (Lines{"> NTService - CheckServiceState", "ServiceName = Dhcp", "! Error EnumServicesStatus",
                                "Error Code = 234", "Result Process = False", "Result [Dhcp] = True",
                                "< NTService - CheckServiceState"}));
}

TEST(StartStopNTService, RequestsAndTraces) {
    struct Case {
        const char* what;
        const char* name;
        bool start;
        Lines told;  // between the entry's values and the exit
        Lines requests;
    };
    const Case cases[] = {
        {"start by key name", "dhcp", true, {"dhcp service started"}, {"start Dhcp"}},
        {"a key name wins over a display name", "Client DHCP", false, {}, {"stop Client DHCP"}},
        // No key name fits: the display name's service is reached (and refuses, being under way).
        {"start by display name", "Service lent", true, {"! Error : Unable to start service"}, {}},
        {"start of a running service", "WZCSVC", true, {"! Error : Unable to start service"}, {}},
        {"stop", "Configuration automatique sans fil", false, {}, {"stop WZCSVC"}},
        {"stop of a stopped service", "Dhcp", false, {"! Error : Unable to stop service"}, {}},
        {"unknown service", "Inconnu", true, {"! Error : Unable to open service Inconnu"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WlanPc w(kWorld);
        wlan::StartStopNTService(c.name, c.start);
        Lines expected = {"> NTService - CheckServiceState", std::string("ServiceName = ") + c.name,
                          std::string("Ask for Start (if not Stop) = ") + (c.start ? "True" : "False")};
        expected.insert(expected.end(), c.told.begin(), c.told.end());
        expected.push_back("< NTService - CheckServiceState");
        EXPECT_EQ(w.Lines(), expected);
        EXPECT_EQ(w.pc.services.requests, c.requests);
    }
    // The display name's service is started by its key name.
    WlanPc w(R"({"services": [{"key_name": "Dhcp", "display_name": "Client DHCP"}]})");
    wlan::StartStopNTService("client dhcp", true);
    EXPECT_EQ(w.pc.services.requests, (Lines{"start Dhcp"}));
}

TEST(ServiceControl, AFaultAtEachStepIsTracedInItsWords) {
    struct Case {
        const char* call;
        const char* match;
        bool check;  // CheckServiceState, else a start of `name`
        const char* name;
        Lines told;
    };
    const Case cases[] = {
        {"Services.OpenManager", "", true, "Dhcp", {"Result Process = False", "Result [Dhcp] = True"}},
        {"Services.Enumerate", "", true, "Dhcp",
         {"! Error EnumServicesStatus", "Error Code = 5", "Result Process = False", "Result [Dhcp] = True"}},
        {"Services.OpenManager", "", false, "Dhcp", {}},
        {"Services.OpenService", "dhcp", false, "Dhcp", {"! Error : Unable to open service Dhcp"}},
        {"Services.Enumerate", "", false, "Client DHCP",
         {"! Error : Unable to list services", "! Error : Unable to open service Client DHCP"}},
        {"Services.Start", "", false, "Dhcp", {"! Error : Unable to start service"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + (c.check ? " check" : " start"));
        WlanPc w(R"({"services": [{"key_name": "Dhcp", "display_name": "Client DHCP"}]})");
        w.pc.faults.Add(c.call, platform::kErrorAccessDenied, c.match);
        Lines expected = {"> NTService - CheckServiceState", std::string("ServiceName = ") + c.name};
        if (c.check) {
            bool started = true;
            EXPECT_FALSE(wlan::CheckServiceState(c.name, started));
        } else {
            expected.push_back("Ask for Start (if not Stop) = True");
            wlan::StartStopNTService(c.name, true);
        }
        expected.insert(expected.end(), c.told.begin(), c.told.end());
        expected.push_back("< NTService - CheckServiceState");
        EXPECT_EQ(w.Lines(), expected);
        EXPECT_TRUE(w.pc.services.requests.empty());
    }
    WlanPc w(R"({"services": [{"key_name": "WZCSVC", "state": "running"}]})");
    w.pc.faults.Add("Services.Stop", platform::kErrorAccessDenied);
    wlan::StartStopNTService("WZCSVC", false);
    EXPECT_EQ(w.Lines().at(3), "! Error : Unable to stop service");
}

TEST(ServiceControl, TheLoopKeepsPumpingWhileTheHelpersWait) {
    WlanPc w(kWorld);
    std::vector<std::string> fired;
    ScopedTimer timer;
    timer.Start(w.loop(), 7, true, [&] {
        fired.push_back(std::to_string(w.loop().Now()) + " " + std::to_string(w.pc.services.requests.size()));
    });
    wlan::StartStopNTService("Dhcp", true);
    // The request was taken at once and its answer came 20 ms later; the timer ran meanwhile.
    EXPECT_EQ(fired, (Lines{"7 1", "14 1"}));
    EXPECT_EQ(w.loop().Now(), 20u);
    bool started = false;
    EXPECT_TRUE(wlan::CheckServiceState("Dhcp", started));
    EXPECT_FALSE(started);  // still starting: the request does not wait for the new state
    EXPECT_EQ(fired, (Lines{"7 1", "14 1", "21 1", "28 1", "35 1"}));
}

}  // namespace
}  // namespace wiz::test
