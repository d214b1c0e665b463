// Service control of the native WLAN layer on the simulated PC, traced
// through its logger: the listing in two steps, services found by key name
// and display name, start and stop requests, and a fault at each step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "unit/wlan/wlan_pc.h"
#include "wlan/wlanapi_ntservice_activation.h"

namespace wiz::test {
namespace {

using Lines = std::vector<std::string>;
using wlan::TLogger;

// Client DHCP is the display name of Dhcp and also the key name of another service, so the order
// in which names are tried matters. Dhcp gives no state and counts as stopped in the tests below.
constexpr char kWorld[] = R"({"services": [
  {"key_name": "WZCSVC", "display_name": "Configuration automatique sans fil", "state": "running"},
  {"key_name": "Dhcp", "display_name": "Client DHCP"},
  {"key_name": "Lent", "display_name": "Service lent", "state": "start_pending"},
  {"key_name": "Client DHCP", "display_name": "Homonyme", "state": "running"}
]})";

// The logger writes these method names after its entry and exit arrows, so the double space must
// match exactly.
constexpr char kCheck[] = "WLANAPI_NTServiceActivation -  CheckServiceState";
constexpr char kStartStop[] = "WLANAPI_NTServiceActivation -  StartStopNTService";

// A PC with the layer's logger on; its lines without their prefix, the
// indentation kept.
class ServicePc : public WlanPc {
public:
    // The clock reads 1 January 2009 plus the seconds of virtual time. Category and clock are set
    // before the logger is switched on, so that the first line already has the right prefix.
    explicit ServicePc(const std::string& world) : WlanPc(world) {
        logger.SetCategory("WLAN");
        logger.SetClock([this] {
            std::tm t{};
            t.tm_year = 109;
            t.tm_mday = 1;
            // Whole seconds only: a wait of some milliseconds leaves the time at 00:00:00, which
            // is the prefix that Logged expects on each line.
            t.tm_sec = static_cast<int>(loop().Now() / 1000);
            return t;
        });
        logger.SetEnabled(true);
    }
    // Reads the log file back and returns its lines without the prefix, after checking that each
    // one has it. The logger must have been switched on, because a missing file fails the read.
    std::vector<std::string> Logged() {
        std::string bytes;
        EXPECT_EQ(pc.files.ReadFile(TLogger::FilePath(), &bytes), platform::kErrorSuccess);
        std::vector<std::string> out;
        const std::string prefix = "[01/01/2009 00:00:00 - WLAN]";
        for (std::size_t at = 0; at < bytes.size();) {
            std::size_t end = bytes.find("\r\n", at);
            std::string line = bytes.substr(at, end - at);
            EXPECT_EQ(line.substr(0, prefix.size()), prefix);
            out.push_back(line.substr(prefix.size()));
            // A last line without CR LF ends the loop. Otherwise the next line starts after the
            // two characters of the break.
            at = end == std::string::npos ? bytes.size() : end + 2;
        }
        return out;
    }
    // The note written when the first listing reports how many bytes it needs. The size is that of
    // the services at the moment of this call, so a test that changes them must call it before.
    std::string Need() {
        return "        Note : Error : not enough memory [Need =" + std::to_string(pc.services.ListBytes()) + "]";
    }
    TLogger logger;
};

// The return value tells whether the services could be listed, not whether one was found: Inconnu
// also gives true. In that case the caller's flag keeps the value it had, so both values are
// tried.
TEST(LoggedCheckServiceState, FindsByKeyNameOrDisplayNameAndOtherwiseLeavesStarted) {
    struct Case {
        const char* name;
        bool started_before;
        bool started_after;
    };
    const Case cases[] = {
        {"WZCSVC", false, true},
        {"wzcsvc", false, true},
        {"configuration automatique SANS FIL", false, true},
        {"Dhcp", true, false},
        {"Lent", true, false},  // starting is not running
        // Every service of that name counts: the running "Client DHCP" comes after Dhcp.
        {"Client DHCP", false, true},
        {"Inconnu", true, true},
        {"Inconnu", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServicePc w(kWorld);
        bool started = c.started_before;
        EXPECT_TRUE(wlan::CheckServiceState(w.logger, c.name, started));
        EXPECT_EQ(started, c.started_after);
    }
    ServicePc w(kWorld);
    bool started = false;
    wlan::CheckServiceState(w.logger, "Configuration automatique sans fil", started);
    // The size note appears on success too. It is the normal outcome of the first listing, which
    // only asks for the size before the second one fetches the services.
    EXPECT_EQ(w.Logged(),
              (Lines{std::string("=====>") + kCheck, "        Msg : ServiceName = Configuration automatique sans fil",
                     w.Need(), "        Result [Configuration automatique sans fil] = True",
                     std::string("<=====") + kCheck}));
}

// When the listing fails, the flag is left alone. It goes in as true and is logged as true, so the
// result line gives the caller's value and not the state of Dhcp, which is stopped.
TEST(LoggedCheckServiceState, AListingThatFailsGivesFalseAndItsError) {
    struct Case {
        const char* what;
        const char* fault;  // with error 5
        bool grows;         // a service is added between the two listings
        Lines told;         // between the name and the result
    };
    const Case cases[] = {
        {"manager", "Services.OpenManager", false, {}},
        {"listing", "Services.Enumerate", false, {"        ! Error : Error : Unable to list services [Error = 5]"}},
        {"list grown meanwhile", nullptr, true, {"<need>", "        ! Error : Error : not enough memory [2]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServicePc w(kWorld);
        // Taken before the timer can add a service, since the note gives the size that the first
        // listing asked for.
        std::string need = w.Need();
        if (c.fault) w.pc.faults.Add(c.fault, platform::kErrorAccessDenied);
        ScopedTimer grow;
        // The timer fires when the check runs the loop between its two listings. The added service
        // makes the list larger than the size just reported, so the second listing fails with
        // error 2.
        if (c.grows) grow.Start(w.loop(), 10, false, [&] { w.pc.services.Add({"Nouveau", "Nouveau service"}); });
        bool started = true;
        EXPECT_FALSE(wlan::CheckServiceState(w.logger, "Dhcp", started));
        EXPECT_TRUE(started);
        Lines expected = {std::string("=====>") + kCheck, "        Msg : ServiceName = Dhcp"};
        for (const std::string& line : c.told) expected.push_back(line == "<need>" ? need : line);
        expected.push_back("        Result [Dhcp] = True");
        expected.push_back(std::string("<=====") + kCheck);
        EXPECT_EQ(w.Logged(), expected);
    }
    // No service at all: the first listing is enough.
    ServicePc w(R"({"services": []})");
    bool started = true;
    EXPECT_TRUE(wlan::CheckServiceState(w.logger, "WZCSVC", started));
    EXPECT_TRUE(started);
    // Entry, service name, result and exit. The size note is missing because an empty list needs
    // no second call.
    EXPECT_EQ(w.Logged().size(), 4u);
}

// The service is first looked for by its key name, and the display names are listed only if none
// fits. The outcome shows in the log and in the requests that reach the simulated services.
TEST(LoggedStartStopNTService, RequestsAndWarnings) {
    struct Case {
        const char* what;
        const char* name;
        bool start;
        bool listed;  // the key name fitted no service: the display names were listed
        Lines told;   // after the listing's note
        Lines requests;
    };
    // Key names match without regard to case, and the request carries the service's own spelling:
    // dhcp gives start Dhcp. A start that works is logged as a warning, while a stop that works
    // leaves no line. Starting a running service or stopping a stopped one sends no request.
    const Case cases[] = {
        {"start by key name", "dhcp", true, false, {"! Warning : dhcp service started"}, {"start Dhcp"}},
        {"a key name wins over a display name", "Client DHCP", false, false, {}, {"stop Client DHCP"}},
        {"start of a running service", "WZCSVC", true, false, {"! Warning : Error : Unable to start service"}, {}},
        {"stop by display name", "configuration automatique sans fil", false, true, {}, {"stop WZCSVC"}},
        {"stop of a stopped service", "Dhcp", false, false, {"! Warning : Error : Unable to stop service"}, {}},
        {"unknown service", "Inconnu", true, true, {"! Warning : Error : Unable to open service Inconnu"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServicePc w(kWorld);
        wlan::StartStopNTService(w.logger, c.name, c.start);
        Lines expected = {std::string("=====>") + kStartStop, std::string("        Note : ServiceName = ") + c.name,
                          std::string("        Ask for Start (if not Stop) = ") + (c.start ? "True" : "False")};
        // The size note shows that the display names were listed, so its absence proves that the
        // key name was enough.
        if (c.listed) expected.push_back(w.Need());
        for (const std::string& line : c.told) expected.push_back("        " + line);
        expected.push_back(std::string("<=====") + kStartStop);
        EXPECT_EQ(w.Logged(), expected);
        EXPECT_EQ(w.pc.services.requests, c.requests);
    }
    // The display name's service is started by its key name.
    ServicePc w(R"({"services": [{"key_name": "Dhcp", "display_name": "Client DHCP"}]})");
    wlan::StartStopNTService(w.logger, "client dhcp", true);
    EXPECT_EQ(w.pc.services.requests, (Lines{"start Dhcp"}));
    EXPECT_EQ(w.Logged().at(4), "        ! Warning : client dhcp service started");
}

// The function returns nothing, so the log is the only trace of a fault. Each case stops at a
// different step, and none may leave a request behind.
TEST(LoggedStartStopNTService, FaultsAreOnlyTraced) {
    struct Case {
        const char* call;
        const char* name;
        Lines told;  // between the entry's values and the exit
    };
    // A refused open is handled like an unknown key name: the display names are listed, which
    // gives the size note, and Dhcp is not among them. The Enumerate case uses a display name,
    // because a key name that fits would not need the listing.
    const Case cases[] = {
        // A manager that cannot be opened: only the exit line.
        {"Services.OpenManager", "Dhcp", {}},
        {"Services.OpenService", "Dhcp", {"<need>", "        ! Warning : Error : Unable to open service Dhcp"}},
        {"Services.Enumerate",
         "Client DHCP",
         {"        ! Error : Error : Unable to list services [Error = 5]",
          "        ! Warning : Error : Unable to open service Client DHCP"}},
        {"Services.Start", "Dhcp", {"        ! Warning : Error : Unable to start service"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        ServicePc w(R"({"services": [{"key_name": "Dhcp", "display_name": "Client DHCP"}]})");
        // Computed before the fault is added, so the expected text does not depend on the failing
        // call.
        std::string need = w.Need();
        w.pc.faults.Add(c.call, platform::kErrorAccessDenied);
        wlan::StartStopNTService(w.logger, c.name, true);
        Lines expected = {std::string("=====>") + kStartStop, std::string("        Note : ServiceName = ") + c.name,
                          "        Ask for Start (if not Stop) = True"};
        for (const std::string& line : c.told) expected.push_back(line == "<need>" ? need : line);
        expected.push_back(std::string("<=====") + kStartStop);
        EXPECT_EQ(w.Logged(), expected);
        EXPECT_TRUE(w.pc.services.requests.empty());
    }
}

}  // namespace
}  // namespace wiz::test
