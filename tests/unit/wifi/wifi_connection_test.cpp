// The Wi-Fi manager's connection road: profile, progress window, connection,
// the address wait and the web check, on the simulated radio and web in
// virtual time (the library calls written down), with a user who watches the
// progress window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/text.h"
#include "shell/application.h"
#include "support/xml_check.h"
#include "unit/wifi/wifi_fixture.h"

namespace wiz::test {
namespace {

using wifi::TDHCPStatus;

// Runs the connection call against a simulated adapter and web, then checks what it left behind:
// the returned status, the library calls, the trace lines, the progress window and the elapsed
// virtual time. A test sets the conditions, calls Ready and then Connect, and reads the results
// from the fixture. Two figures recur in the expected times: 1.1 s of fixed steps before the wait,
// and wait turns of one second. The last part is a table that makes one library call fail per row
// and states how far the connection still gets.
const std::string kBox = kBoxNetwork;

// Shared driver of the connection tests. Ready has to come before Connect, since it starts the
// manager and chooses the network; Connect then leaves its outcome in the members, so that tests
// can check the user, the status and the times after the call has returned. Tests that loop over
// rows free the manager at the end of a row and call Ready again in the next one.
class WiFiConnectionTest : public WiFiMgrTest {
protected:
    // Started, the box's network chosen, the address wait shortened.
    void Ready(const char* wait_sec = "10") {
        Started();
        m->SetSelectedAP(kBox);
        // Given in seconds and as text, so that tests can also pass values that are no number.
        Set("DHCPTimer_Sec", wait_sec);
    }
    // Connects with a user watching the progress window.
    bool Connect() {
        // A new user for every connection: what the previous one saw or pressed does not leak into
        // the next row of a table.
        user = std::make_unique<DialerUser>(*w.pc.VirtualLoop());
        // Runs before t0 is taken and before the window exists, so a press planned relative to
        // Now() counts from the start of the connection.
        if (configure_user) configure_user(*user);
        t0 = Now();
        connected = m->WiFi_Connection(status);
        t_end = Now();
        return connected;
    }
    // Stays set after a Connect and applies to the later ones too, until a test replaces it.
    std::function<void(DialerUser&)> configure_user;
    std::unique_ptr<DialerUser> user;
    // Starts as DHCP_OK, so a first connection that is expected to give DHCP_None or DHCP_Error
    // proves that the call wrote its result.
    TDHCPStatus status = wifi::DHCP_OK;
    bool connected = false;
    // Virtual milliseconds just before and just after the call; their difference is exact, which
    // is why tests can compare it with EXPECT_EQ.
    std::uint64_t t0 = 0, t_end = 0;
};

// The complete successful road, checked in two halves: first what the user and the shell see, then
// the profile document and the order of the library calls.
TEST_F(WiFiConnectionTest, ConnectsWithTheFilledProfileAndWaitsForTheAddress) {
    Ready("60");
    // Drops the calls made while starting, so that the list compared below holds those of the
    // connection alone.
    lib.calls.clear();
    std::int32_t iteration = shell::AppData().Iteration;
    EXPECT_TRUE(Connect()) << Dump();
    EXPECT_EQ(status, wifi::DHCP_OK);
    // 1 s and 0.1 s of steps, three 1-second turns until the address (3 s
    // after the connection), then 1 s more in the address mode.
    EXPECT_EQ(t_end - t0, 5100u);
    // The navigation is protected once and released once; a second pair or a missing release would
    // change the vector.
    EXPECT_EQ(protection, (std::vector<bool>{true, false}));
    EXPECT_EQ(shell::DialerSlot(), nullptr);
    EXPECT_TRUE(user->shown);
    EXPECT_EQ(user->device, "Intel(R) WiFi Link 5100");
    EXPECT_EQ(user->network, kBox);
    // The range of the bar is the wait in milliseconds: 60 s give 60000.
    EXPECT_EQ(user->max, 60000);
    EXPECT_TRUE(user->cancel_enabled_seen);
    // OK is offered only once a connection has failed, so after a success the time stays empty.
    EXPECT_FALSE(user->ok_enabled_at);
    EXPECT_TRUE(std::is_sorted(user->positions.begin(), user->positions.end()));
    EXPECT_EQ(user->positions.front(), 0);
    EXPECT_TRUE(Traced("DHCP OK"));
    EXPECT_TRUE(m->Timer_GeneralUpdate.Enabled());
    EXPECT_GT(shell::AppData().Iteration, iteration);  // the periodic update ran during the wait

    // The profile: the template filled, well formed, stored for the adapter, then the connection.
    ASSERT_EQ(lib.documents.size(), 1u);
    const std::string& doc = lib.documents[0];
    std::string why;
    EXPECT_TRUE(WellFormedXml(doc, &why)) << why;
    EXPECT_EQ(XmlElementText(doc, "keyMaterial"), kWiFiKey);
    EXPECT_EQ(XmlElementText(doc, "name"), kBox);
    EXPECT_EQ(doc.find('%'), std::string::npos);
    std::vector<std::string> expected = {
        "EnumerateProfiles(0)",
        "LoadTmpProfileFromString()",
        "SetTmpProfileOption(1,.ConnectionMode=auto)",
        "SetTmpProfileToAdapter(1,0)",
        "FreeTmpProfile(1)",
        "ConnectToNetwork(0,Pellbox_1A2B)",
        "EnumerateProfiles(0)",
        "ConnectToNetwork(0,Pellbox_1A2B)",
    };
    // Keeps the calls that touch profiles or the connection, in their order. The others, such as
    // the address readings, depend on the number of wait turns and would make the list fragile.
    // "TmpProfile" is searched anywhere in the text because it stands in the middle of those
    // names.
    std::vector<std::string> seen;
    for (const std::string& c : lib.calls)
        if (StartsWith(c, "EnumerateProfiles") || StartsWith(c, "ConnectToNetwork") || StartsWith(c, "DeleteProfile") ||
            c.find("TmpProfile") != std::string::npos || StartsWith(c, "DisconnectFromNetwork"))
            seen.push_back(c);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ProfileNames(adapter()), (std::vector<std::string>{kBox}));
    EXPECT_EQ(adapter().associated, kBox);
}

// Names are compared without regard to case, and one deletion is made: of Neighbour, PELLBOX_1a2b
// and Pellbox_1A2B, index 1 is the first match and goes. The remaining Pellbox_1A2B moves up to
// index 1, where storing the new profile overwrites it instead of adding a third entry.
TEST_F(WiFiConnectionTest, AnOldProfileOfTheSameNameIsRemovedFirst) {
    adapter().profiles = {StoredProfile("Neighbour"), StoredProfile("PELLBOX_1a2b"), StoredProfile("Pellbox_1A2B")};
    Ready();
    EXPECT_TRUE(Connect());
    EXPECT_EQ(lib.Count("DeleteProfile"), 1u);
    EXPECT_EQ(lib.Count("DeleteProfile(0,1)"), 1u);
    // The new profile takes the place of the other one of its name.
    EXPECT_EQ(ProfileNames(adapter()), (std::vector<std::string>{"Neighbour", "Pellbox_1A2B"}));
    // The name alone would not tell the old profile from the new one; the key shows that the new
    // one was stored.
    EXPECT_EQ(adapter().profiles[1].key, kWiFiKey);
}

// With Param_Dialer_IncMode at Yes, in either case of letters, the bar climbs from 0 to 5000 over
// a 5 s wait; with No it falls from 5000 to 0. No address is given, so the wait runs its full
// length and the last position can be checked.
TEST_F(WiFiConnectionTest, TheProgressBarCountsElapsedOrRemainingTime) {
    struct Row {
        const char* inc_mode;
        int first;
        bool rising;
    } rows[] = {{"Yes", 0, true}, {"yes", 0, true}, {"No", 5000, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.inc_mode);
        NoAddress();
        Ready("5");
        Set("Param_Dialer_IncMode", r.inc_mode);
        // The wait fails in every row, and the window then stays until OK is pressed; without this
        // press the call would not return.
        configure_user = [](DialerUser& u) { u.ok_after_ms = 100; };
        EXPECT_FALSE(Connect());
        EXPECT_EQ(user->max, 5000);
        ASSERT_GE(user->positions.size(), 5u);
        EXPECT_EQ(user->positions.front(), r.first);
        if (r.rising) {
            EXPECT_TRUE(std::is_sorted(user->positions.begin(), user->positions.end()));
            EXPECT_EQ(user->positions.back(), 5000);
        } else {
            // Sorted when read backwards, so the positions never rise.
            EXPECT_TRUE(std::is_sorted(user->positions.rbegin(), user->positions.rend()));
            EXPECT_EQ(user->positions.back(), 0);
        }
        // Closes the library before the manager is freed, so that the next row starts from a fresh
        // one.
        m->Stop_WiFiAPI();
        m.reset();
    }
}

// Text that is no integer, the empty text included, falls back to 30 s with a warning. Zero is a
// valid value and means no wait turn at all.
TEST_F(WiFiConnectionTest, TheWaitLengthComesFromDHCPTimerSec) {
    struct Row {
        const char* value;
        std::uint32_t wait_ms;
        bool warned;
    } rows[] = {{"abc", 30000, true}, {"", 30000, true}, {"0", 0, false}, {"7", 7000, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        // The trace keeps growing over the rows; counting from this index leaves out the lines of
        // earlier ones.
        std::size_t from = w.trace.lines.size();
        NoAddress();
        Ready(r.value);
        // The search below takes the first ConnectToNetwork of the list, which has to be this
        // row's and not one left from an earlier row.
        lib.calls.clear();
        EXPECT_FALSE(Connect());
        EXPECT_EQ(status, wifi::DHCP_None);
        EXPECT_EQ(user->max, static_cast<int>(r.wait_ms));
        // The wait turns end once the time is up; then OK is offered.
        ASSERT_TRUE(user->ok_enabled_at);
        // Whole turns of one second, rounded up, after the 1.1 s of steps: 7000 ms give 7 turns
        // and t0 + 8100, while 0 ms gives none and t0 + 1100.
        std::uint64_t turns_end = t0 + 1100 + (r.wait_ms + 999) / 1000 * 1000;
        // The times are unsigned, so an OK offered too early wraps round to a huge difference and
        // fails here too; the check bounds both sides.
        EXPECT_LE(*user->ok_enabled_at - turns_end, 50u);
        EXPECT_EQ(CountSince(from, "DHCPTimer_Sec is not an integer : 30 s"), r.warned ? 1u : 0u);
        if (r.wait_ms == 0) {
            // No loop turn: the address is never asked for after the connection.
            auto connect = std::find(lib.calls.begin(), lib.calls.end(), "ConnectToNetwork(0,Pellbox_1A2B)");
            ASSERT_NE(connect, lib.calls.end());
            EXPECT_EQ(std::count_if(connect, lib.calls.end(),
                                    [](const std::string& c) { return StartsWith(c, "GetAdapterCurrentIPInfo"); }),
                      1);  // the trace of the association only
        }
        EXPECT_EQ(CountSince(from, "DHCP None"), 1u);
        m->Stop_WiFiAPI();
        m.reset();
    }
}

// The link-local address arrives after 1 s and stays. It does not count as a connection, so the
// result is DHCP_None at the end of the 20 s, not DHCP_Error; the next test shows what it takes to
// get the latter.
TEST_F(WiFiConnectionTest, ALinkLocalAddressIsNoConnectionAndTheWaitGoesOnUntilTheTimeIsUp) {
    Dhcp(kBox).gives = sim::DhcpAnswer::LinkLocal;
    Dhcp(kBox).delay_ms = 1000;
    Ready("20");
    EXPECT_FALSE(Connect());
    EXPECT_EQ(status, wifi::DHCP_None);
    ASSERT_TRUE(user->ok_enabled_at);
    EXPECT_GE(*user->ok_enabled_at, t0 + 1100 + 20000);
    EXPECT_EQ(user->dhcp_state, shell::kDialerStepFailed);
    EXPECT_TRUE(Traced("DHCP None"));
    EXPECT_FALSE(Traced("DHCP Error"));
    EXPECT_GE(lib.Count("DisconnectFromNetwork(0)"), 1u);
}

TEST_F(WiFiConnectionTest, ALinkLocalStatusIsAFailureOnlyAfterTenSeconds) {
    // The association check reads a usable address, the status a link-local
    // one: the adapter's address alternates from one reading to the next.
    Ready("60");
    // Counts the address readings only; even ones get the usable address, odd ones the link-local
    // address.
    std::size_t readings = 0;
    lib.on_call = [&](const std::string& call) {
        if (call != "GetAdapterCurrentIPInfo") return;
        adapter().dhcp = false;
        adapter().configured = {readings++ % 2 ? "169.254.12.7" : "192.168.1.20", "255.255.255.0", "192.168.1.1"};
    };
    EXPECT_FALSE(Connect());
    EXPECT_EQ(status, wifi::DHCP_Error);
    ASSERT_TRUE(user->ok_enabled_at);
    // Turns at 1 s to 9 s wait on; the turn at 10 s ends it.
    EXPECT_GE(*user->ok_enabled_at, t0 + 1100 + 10000);
    // Together with the line above this pins the end to the turn at 10 s, far from the 60 s that
    // the wait could last.
    EXPECT_LT(*user->ok_enabled_at, t0 + 1100 + 11000);
    EXPECT_TRUE(Traced("DHCP Error"));
    EXPECT_EQ(user->dhcp_state, shell::kDialerStepFailed);
}

// Leaving the old network takes an extra second: the connection is asked for exactly 1000 ms after
// the disconnection.
TEST_F(WiFiConnectionTest, AlreadyAssociatedTheAdapterIsDisconnectedFirstThenPauses) {
    radio().AssociateAtStart(adapter(), "Neighbour");
    Ready();
    std::vector<std::pair<std::string, std::uint64_t>> when;
    lib.on_call = [&](const std::string& call) { when.push_back({call, Now()}); };
    EXPECT_TRUE(Connect());
    // The hook writes to a local list, so it is taken off before that list goes out of scope.
    lib.on_call = nullptr;
    // Time of the first call of that name, or 0 when it was never made. The zero has to be ruled
    // out before the subtraction below, which would otherwise measure from the start of virtual
    // time.
    auto first = [&](const std::string& call) {
        auto it = std::find_if(when.begin(), when.end(), [&](auto& p) { return p.first == call; });
        return it == when.end() ? std::uint64_t{0} : it->second;
    };
    EXPECT_TRUE(Traced("Disconnecting ..."));
    ASSERT_NE(first("DisconnectFromNetwork"), 0u);
    EXPECT_EQ(first("ConnectToNetwork") - first("DisconnectFromNetwork"), 1000u);
}

// A stop by the user differs from a failed wait: the window closes without OK and "DHCP None" is
// not traced, though the status is DHCP_None. The press comes 4 s into the connection and is
// noticed at the next one-second turn.
TEST_F(WiFiConnectionTest, StopDisconnectsClosesTheWindowAndFails) {
    NoAddress();
    Ready("60");
    configure_user = [this](DialerUser& u) { u.stop_at = Now() + 4000; };
    EXPECT_FALSE(Connect());
    EXPECT_EQ(status, wifi::DHCP_None);
    ASSERT_TRUE(user->stop_pressed_at);
    EXPECT_LE(t_end - *user->stop_pressed_at, 1000u);  // seen at the next turn
    EXPECT_FALSE(user->ok_enabled_at);                 // no OK needed
    EXPECT_EQ(shell::DialerSlot(), nullptr);
    EXPECT_TRUE(Traced("Process Stopped by User !!"));
    EXPECT_FALSE(Traced("DHCP None"));
    EXPECT_EQ(adapter().associated, "");
    EXPECT_EQ(protection, (std::vector<bool>{true, false}));
}

// The failure itself does not end the call. After the 3 s wait the window offers OK, and the call
// returns only when the user presses it, here 7 s later.
TEST_F(WiFiConnectionTest, AfterAFailureTheWindowStaysUntilOK) {
    NoAddress();
    Ready("3");
    configure_user = [](DialerUser& u) { u.ok_after_ms = 7000; };
    EXPECT_FALSE(Connect());
    ASSERT_TRUE(user->ok_enabled_at);
    ASSERT_TRUE(user->ok_pressed_at);
    EXPECT_EQ(*user->ok_pressed_at - *user->ok_enabled_at, 7000u);
    // The call returns within a 100 ms step of the press, not before.
    EXPECT_GE(t_end, *user->ok_pressed_at);
    EXPECT_LE(t_end - *user->ok_pressed_at, 100u);
    EXPECT_EQ(user->dhcp_state, shell::kDialerStepFailed);
    EXPECT_EQ(shell::DialerSlot(), nullptr);
    EXPECT_EQ(adapter().associated, "");  // always disconnected after a failure
    EXPECT_TRUE(Traced("DHCP None"));
    // The navigation stays protected while the window waits for OK.
    EXPECT_EQ(protection, (std::vector<bool>{true, false}));
    // The order matters as well as the count: the buttons may come back only once the window has
    // gone.
    EXPECT_FALSE(unprotected_with_window_open);
}

// With Param_DHCP_IPHelper at No, an answer from the test page decides instead of the address.
// Status 200 and the redirect 302 count as connected; 503, a site out of reach, a timeout and a PC
// without HTTP end in DHCP_Error when the 15 s are up.
TEST_F(WiFiConnectionTest, TheHttpModeWaitsForTheTestPage) {
    enum class Site { Up, Down, Silent };
    struct Row {
        const char* name;
        Site site;
        int status;
        bool http;
        bool connected;
        TDHCPStatus result;
        const char* line;  // a line the trace must hold
    } rows[] = {
        {"site up", Site::Up, 200, true, true, wifi::DHCP_OK, "WinHTTP OnDone = 200"},
        {"redirect", Site::Up, 302, true, true, wifi::DHCP_OK, "WinHTTP OnDone = 302"},
        {"server error", Site::Up, 503, true, false, wifi::DHCP_Error, "WinHTTPHTTPError = 503"},
        {"site down", Site::Down, 0, true, false, wifi::DHCP_Error, "WinHTTPError = 12029"},
        {"no answer", Site::Silent, 0, true, false, wifi::DHCP_Error, "WinHTTPError = 12002"},
        {"no HTTP", Site::Up, 200, false, false, wifi::DHCP_Error, "WinHTTP : no HTTP on this PC"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::size_t from = w.trace.lines.size();
        // The address comes at once: the site is reached only through the box.
        Dhcp(kBox).delay_ms = 0;
        http().requests.clear();
        http().sites[0].status = r.status;
        // The silent site would answer after 60 s, well past the request's timeout of 10 s, so
        // WinHTTP's timeout code 12002 comes first.
        http().sites[0].delay_ms = r.site == Site::Silent ? 60000 : 300;
        http().box_internet = r.site != Site::Down;
        ThePc().http = r.http ? &http() : nullptr;
        radio().Disassociate(adapter());  // the previous row left it connected
        Ready("15");
        // Set anew in each row, after Ready has started a new manager.
        Set("Param_DHCP_IPHelper", "No");
        configure_user = [](DialerUser& u) { u.ok_after_ms = 100; };
        EXPECT_EQ(Connect(), r.connected) << Dump();
        EXPECT_EQ(status, r.result);
        EXPECT_GE(CountSince(from, r.line), 1u) << Dump();
        EXPECT_GE(CountSince(from, "Start GET HTTP..."), 1u);
        if (r.connected) {  // no extra second
            // The steps, one turn before the request and the 300 ms of the site: 2400 ms. The
            // address mode adds a further second after its success, this one does not.
            EXPECT_EQ(t_end - t0, 1100u + 1000u + 300u);
        }
        // Without HTTP no request reaches the simulated web, so there is nothing to inspect,
        // although the start line is traced.
        if (r.http) {
            ASSERT_FALSE(http().requests.empty());
            const platform::HttpRequest& q = http().requests[0];
            EXPECT_EQ(q.url, "www.pellbox.example");
            EXPECT_EQ(q.agent, "[-=WinHTTP Telyx=-]");
            EXPECT_EQ(q.accept_types, "*/*");
            EXPECT_TRUE(q.keep_alive);
            EXPECT_EQ(q.timeout_ms, 10000u);
        }
        if (!r.connected) {
            // Each failed request keeps the wait going until its time is up.
            EXPECT_GE(CountSince(from, "Start GET HTTP..."), r.site == Site::Silent ? 2u : 10u);
            // The retries do not report the final failure themselves; it is traced once, at the
            // end.
            EXPECT_EQ(CountSince(from, "DHCP Error"), 1u);
        }
        m->Stop_WiFiAPI();
        m.reset();
    }
}

// Ending the program cuts the current turn short: Terminate comes at 2.5 s and the call is back
// before 2.6 s, without waiting for the turn's end at 3.1 s, for the 60 s or for OK.
TEST_F(WiFiConnectionTest, TheProgramEndingDuringTheWaitEndsTheConnectionAtOnce) {
    NoAddress();
    Ready("60");
    ScopedTimer quit;
    quit.Start(Loop(), 2500, false, [] { shell::Application.Terminate(); });
    EXPECT_FALSE(Connect());
    // The wait returns as soon as the loop lets it (within one timer step).
    EXPECT_GE(t_end - t0, 2500u);
    EXPECT_LT(t_end - t0, 2600u);
    EXPECT_EQ(shell::DialerSlot(), nullptr);
    EXPECT_EQ(protection, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Traced("DHCP None"));
}

// The timer frees the manager at 2.5 s, while its own method is still running further up the
// stack. The method has to notice this when the turn ends and return false without using its
// members.
TEST_F(WiFiConnectionTest, TheManagerFreedDuringTheWaitIsNeverTouchedAgain) {
    NoAddress();
    Ready("60");
    ScopedTimer free_it;
    free_it.Start(Loop(), 2500, false, [this] { m.reset(); });
    // The timer empties m during the call. After the call this pointer dangles, so the checks
    // below use only m, the shell and the fixture.
    wifi::TDM_WiFi_Mgr_NG* raw = m.get();
    TDHCPStatus st = wifi::DHCP_OK;
    std::uint64_t start = Now();
    EXPECT_FALSE(raw->WiFi_Connection(st));
    // The wait under way ends as planned (1.1 s of steps, then two turns); then nothing more.
    EXPECT_EQ(Now() - start, 3100u);
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(shell::DialerSlot(), nullptr);                  // the window went with its manager
    EXPECT_EQ(protection, (std::vector<bool>{true, false}));  // and so did its protection
}

TEST_F(WiFiConnectionTest, AssociationAndAddressDecideIsConnectedAndTheStatus) {
    struct Row {
        const char* associated;
        const char* target;
        const char* address;
        bool connected;
        TDHCPStatus status;
    } rows[] = {
        {"", "", "192.168.1.20", false, wifi::DHCP_None},
        {"Pellbox_1A2B", "", "192.168.1.20", true, wifi::DHCP_OK},
        {" Pellbox_1A2B ", "pellbox_1a2b", "192.168.1.20", true, wifi::DHCP_OK},
        {"Neighbour", "Pellbox_1A2B", "192.168.1.20", false, wifi::DHCP_OK},
        {"Pellbox_1A2B", "", "0.0.0.0", false, wifi::DHCP_None},
        {"Pellbox_1A2B", "", "169.254.1.1", false, wifi::DHCP_None},
    };
    Started();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.associated) + " " + r.target + " " + r.address);
        sim::RadioAdapter& a = adapter();
        a.associated = r.associated;
        a.dhcp = false;
        a.configured = {r.address, "255.255.255.0", "192.168.1.1"};
        EXPECT_EQ(m->IsConnected(0, r.target), r.connected);
        // GetDHCPStatusNG takes no target, so its status is compared only in the rows that have
        // none.
        if (!*r.target) {
            EXPECT_EQ(m->GetDHCPStatusNG(0), r.status);
        }
    }
    EXPECT_TRUE(Traced("Connected on Wrong SSID..."));
    // Adapter indexes below and beyond the list give a plain false; the disconnection traces an
    // error instead.
    EXPECT_FALSE(m->IsConnected(-1, ""));
    EXPECT_FALSE(m->IsConnected(3, ""));
    m->Disconnect_WiFi(-1);
    EXPECT_TRUE(Traced("ERROR : Index Adapter non valide!"));
}

// ---- A failure of each library call, in turn ------------------------------------------

const std::int32_t kCode = sim::WiFiFaultStatus(kFault);  // traced "7A00ABCD", or 2046864333 in decimal

// One row of the failure table: the library call that fails, the radio state that brings the call
// about, and the outcome of the whole connection. Many failures are tolerated, so connected is
// often true although a call failed.
struct Injection {
    const char* call;
    std::function<void(sim::SimRadio&)> setup;  // what makes the call happen
    int init;                                   // WiFi_Initialize
    bool connected;
    TDHCPStatus status;
    bool window;       // the progress window was shown
    const char* line;  // the trace line that tells ("" = the result is ignored)
};

// Lets GoogleTest name the call when it prints a parameter; without it the struct would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Injection& i) { return out << i.call; }

// Changes the application's data, not the radio, hence the unnamed parameter; InstallDriver is
// called only on a system older than Windows 7.
const auto kOld = [](sim::SimRadio&) { shell::AppData().IsSeven = false; };
const auto kNothing = [](sim::SimRadio&) {};

class LibraryFailures : public WiFiConnectionTest, public ::testing::WithParamInterface<Injection> {};

// Runs a row from start to shutdown. The radio state and the fault have to be in place before
// Started, because many of the calls happen while starting or initializing and not during the
// connection.
TEST_P(LibraryFailures, EndAsTheRoadSaysWithTheirTraceLine) {
    const Injection& inj = GetParam();
    inj.setup(radio());
    Fail(inj.call, kFault);
    Started();
    Set("DHCPTimer_Sec", "5");
    int init = m->WiFi_Initialize();
    EXPECT_EQ(init, inj.init);
    // A failed scan can leave no network chosen; the connection is then still tried with the box's
    // name, which is how rows with init 5 can succeed.
    if (m->SelectedAP().empty()) m->SetSelectedAP(kBox);
    configure_user = [](DialerUser& u) { u.ok_after_ms = 500; };
    EXPECT_EQ(Connect(), inj.connected) << Dump();
    EXPECT_EQ(status, inj.status);
    EXPECT_EQ(user->shown, inj.window);
    EXPECT_EQ(shell::DialerSlot(), nullptr);
    if (!inj.window) {
        // Without a window the road ends before its 1.1 s of steps, so hardly any virtual time may
        // pass.
        EXPECT_LE(t_end - t0, 10u);
    }
    m->Stop_WiFiAPI();
    EXPECT_TRUE(m->APIClosed());
    // Counted after the shutdown, so that calls made only on closing, such as FreeAllResources,
    // are included. The bracket ends the name, so a longer name with the same beginning does not
    // match. A row whose call never happened would prove nothing.
    EXPECT_GT(lib.Count(std::string(inj.call) + "("), 0u) << "the call was never made";
    if (*inj.line) {
        EXPECT_TRUE(Traced(inj.line)) << Dump();
    }
    // Without an adapter nothing was protected; otherwise the buttons come back
    // once, after the window has gone.
    const std::vector<bool> expected_protection =
        inj.init == wifi::kInitNoAdapter ? std::vector<bool>{} : std::vector<bool>{true, false};
    EXPECT_EQ(protection, expected_protection);
    EXPECT_FALSE(unprotected_with_window_open);
}

// The fault code appears in the lines in several forms: 7A00ABCD in hexadecimal, 2046864333 in
// decimal, and as a version, where the last two digits are split off: 20468643.3.3. The call's
// name becomes the test's name, so it must be unique in the table and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EachCall, LibraryFailures,
    ::testing::Values(
        Injection{"SetLibraryOption", kNothing, 4, true, wifi::DHCP_OK, true, ""},
        Injection{"GetLibraryOption", kNothing, 4, true, wifi::DHCP_OK, true, "GetLibraryOption(1) = 2046864333"},
        Injection{"IsDirectWIFI", kNothing, 4, true, wifi::DHCP_OK, true, "IsDirectWIFI = False"},
        Injection{"IsNativeWIFI", kNothing, 4, true, wifi::DHCP_OK, true, "IsNativeWIFI = 2046864333"},
        Injection{"GetWIFIManagerVersion", kNothing, 4, true, wifi::DHCP_OK, true, "WiFiMan Version = 20468643.3.3"},
        Injection{"InstallDriver", kOld, 3, false, wifi::DHCP_None, false, "InstallDriver = 2046864333"},
        Injection{"GetWIFIServiceStatus", kNothing, 4, true, wifi::DHCP_OK, true, "GetWIFIServiceStatus = 2046864333"},
        // The failure is let go: the service stays stopped, so scans and the connection fail on it.
        Injection{"SetWIFIServiceStatus", [](sim::SimRadio& r) { r.service_running = false; }, 5, false,
                  wifi::DHCP_Error, true, "ERROR : EnumerateAvailableNetworks : #7A000007"},
        Injection{"SetStorageOptions", [](sim::SimRadio& r) { r.direct = true; }, 4, true, wifi::DHCP_OK, true,
                  "SetStorageOptions = 2046864333"},
        Injection{"EnumerateAdapters", kNothing, 3, false, wifi::DHCP_None, false, "ERROR : EnumerateAdapters"},
        Injection{"GetAdapterName", kNothing, 3, false, wifi::DHCP_None, false, "ERROR : GetAdapterName"},
        Injection{"GetAdapterGUID", kNothing, 4, true, wifi::DHCP_OK, true, "CurrGUID = "},
        Injection{"GetAdapterIPInfo", kNothing, 4, true, wifi::DHCP_OK, true, "ERROR : GetAdapterIPInfo"},
        // The adapter keeps its static address, one of the box's network.
        Injection{"SetAdapterIPInfo",
                  [](sim::SimRadio& r) {
                      r.adapters[0].dhcp = false;
                      r.adapters[0].configured = {"192.168.1.50", "255.255.255.0", "192.168.1.1"};
                  },
                  4, true, wifi::DHCP_OK, true, "ERROR : SetAdapterIPInfo"},
        Injection{"GetAdapterCurrentIPInfo", kNothing, 4, false, wifi::DHCP_None, true, "DHCP None"},
        Injection{"EnumerateAvailableNetworks", kNothing, 5, true, wifi::DHCP_OK, true,
                  "ERROR : EnumerateAvailableNetworks : #7A00ABCD"},
        Injection{"GetAvailableNetworkName", kNothing, 5, true, wifi::DHCP_OK, true,
                  "ERROR : GetAvailableNetworkName - Index = 0"},
        Injection{"GetCurrentNetworkName", kNothing, 4, false, wifi::DHCP_None, true, "DHCP None"},
        Injection{"EnumerateProfiles", kNothing, 4, false, wifi::DHCP_Error, true,
                  "Error : EnumerateProfiles = #7A00ABCD"},
        Injection{"GetProfileName", [](sim::SimRadio& r) { r.adapters[0].profiles = {StoredProfile("Neighbour")}; }, 4,
                  true, wifi::DHCP_OK, true, "ERROR : GetProfileName - Index = 0"},
        Injection{"DeleteProfile", [](sim::SimRadio& r) { r.adapters[0].profiles = {StoredProfile("Pellbox_1A2B")}; },
                  4, true, wifi::DHCP_OK, true, "ERROR : DeleteProfile"},
        Injection{"LoadTmpProfileFromString", kNothing, 4, false, wifi::DHCP_Error, false,
                  "ERROR CRITIQUE : Cannot assigned Profile Hanlde, error #7A00ABCD. Please check the profile "
                  "structure."},
        Injection{"SetTmpProfileOption", kNothing, 4, true, wifi::DHCP_OK, true, ""},
        Injection{"SetTmpProfileToAdapter", kNothing, 4, false, wifi::DHCP_Error, false,
                  "ERROR CRITIQUE : Cannot apply this profile, error #7A00ABCD. Please check the profile settings."},
        Injection{"FreeTmpProfile", kNothing, 4, true, wifi::DHCP_OK, true, ""},
        Injection{"ConnectToNetwork", kNothing, 4, false, wifi::DHCP_Error, true,
                  "Error : ConnectToNetwork = #7A00ABCD"},
        Injection{"DisconnectFromNetwork", [](sim::SimRadio& r) { r.AssociateAtStart(r.adapters[0], "Neighbour"); }, 4,
                  true, wifi::DHCP_OK, true, "ERROR : DisconnectFromNetwork"},
        Injection{"FreeAllResources", kNothing, 4, true, wifi::DHCP_OK, true, ""}),
    [](const ::testing::TestParamInfo<Injection>& info) { return std::string(info.param.call); });

// Either failure comes before the connection is asked for, so the call returns in the same virtual
// instant, with no window and no OK to press. The protection is still released.
TEST_F(WiFiConnectionTest, ProfilePreparationFailuresEndWithoutTheProgressWindow) {
    for (const char* call : {"LoadTmpProfileFromString", "SetTmpProfileToAdapter"}) {
        SCOPED_TRACE(call);
        protection.clear();
        // Removes the fault of the previous row; a load that still failed would keep the second
        // row from reaching SetTmpProfileToAdapter.
        w.pc.faults.Clear();
        Fail(call, kFault);
        Ready();
        EXPECT_FALSE(Connect());
        EXPECT_EQ(status, wifi::DHCP_Error);
        EXPECT_FALSE(user->shown);
        EXPECT_EQ(t_end, t0);
        EXPECT_EQ(protection, (std::vector<bool>{true, false}));
        // The periodic update, off while the profile is built, runs again.
        EXPECT_TRUE(m->Timer_GeneralUpdate.Enabled());
        EXPECT_EQ(lib.Count("ConnectToNetwork"), 0u);
        m->Stop_WiFiAPI();
        m.reset();
    }
}

}  // namespace
}  // namespace wiz::test
