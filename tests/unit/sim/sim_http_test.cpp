// The simulated web in virtual time: answers, error statuses, unknown hosts,
// sites out of reach, the time bound, aborts, destruction and faults, each
// event at the virtual time it arrives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "platform/pc.h"
#include "sim/box_status_page.h"
#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

using namespace platform;

// The length is not a multiple of the 4096-byte pieces, so the last piece is a short one: 4096 +
// 4096 + 1808 = 10000. Plain letters need no escaping when World() splices them into the JSON
// text.
const std::string kBigBody(10000, 'b');

// Every site has its own delay_ms, and none is 50, the time at which an unknown host fails, so the
// time of an event also tells which rule produced it. A site without "status" answers 200. The
// entry "Absent.Example:8080" holds capitals and a port on purpose: the lookup has to ignore the
// case of the host but respect the port.
std::string World() {
    return R"({
      "box": { "internet": true },
      "web": [
        { "host": "www.pellbox.example", "delay_ms": 120, "body": "bonjour" },
        { "host": "pellbox.home.arpa", "delay_ms": 40, "body": "sCmConnectivityState = 'Operational';" },
        { "host": "Absent.Example:8080", "delay_ms": 30, "status": 404, "body": "introuvable" },
        { "host": "lent.example", "delay_ms": 9000, "body": "trop tard" },
        { "host": "voisin.example", "needs_box": false, "needs_internet": false, "delay_ms": 15, "status": 503 },
        { "host": "grand.example", "delay_ms": 10, "body": ")" +
           kBigBody + R"(" }
      ]
    })";
}

// Every event with the virtual time it came at; a piece of the body as its size.
struct Recorder : HttpObserver {
    explicit Recorder(SimLoop& loop) : loop(loop) {}
    // Now() is the loop's absolute virtual time, not the time since the request. A test that
    // starts a request after the clock has moved must add its own start time to the expected text.
    void Note(const std::string& what) { events.push_back(std::to_string(loop.Now()) + " " + what); }
    void OnDocBegin(int status, const std::string& reason) override {
        Note("begin " + std::to_string(status) + " " + reason);
        // Runs after the event is noted, so the log shows the beginning even when the callback
        // aborts the transfer.
        if (on_begin) on_begin();
    }
    void OnData(std::string_view piece) override {
        Note("data " + std::to_string(piece.size()));
        // The piece is copied before the callback runs, because the callback may destroy the
        // transfer that is delivering it.
        body += piece;
        if (on_data) on_data();
    }
    void OnDocEnd() override { Note("end"); }
    // The text is the error, then the HTTP status. They are independent: a 404 page is "done 0
    // 404", a request that got no answer has status 0, and an abort after the head gives "done
    // 12017 200".
    void OnRequestDone(const HttpOutcome& outcome) override {
        Note("done " + std::to_string(outcome.error) + " " + std::to_string(outcome.status));
    }
    void OnSessionClosed() override {
        Note("closed");
        // The flag is what the tests' RunUntil conditions wait for. A transfer that is destroyed
        // never sets it, so such a test has to advance the clock by a fixed time instead.
        closed = true;
    }
    SimLoop& loop;
    std::vector<std::string> events;
    std::string body;
    bool closed = false;
    // Both callbacks are empty unless a test sets them, hence the check before each call.
    std::function<void()> on_begin;
    std::function<void()> on_data;
};

class SimHttpTest : public ::testing::Test {
protected:
    SimHttpTest() {
        pc.LoadWorld(World());
        // The lambda reads the member on each call instead of fixing its value here, which lets a
        // test change the connection while a request is under way.
        pc.box_link = [this] { return connected; };
    }
    SimLoop& loop() { return *pc.VirtualLoop(); }
    // The default bound of 5000 ms lies between the slowest ordinary site (120 ms) and
    // lent.example (9000 ms). A bound of 0 means that the request waits as long as the answer
    // takes.
    static HttpRequest Request(const std::string& url, std::uint32_t timeout_ms = 5000) {
        HttpRequest r;
        r.url = url;
        r.timeout_ms = timeout_ms;
        return r;
    }
    // Runs until the session's end, then a long while more: nothing may follow.
    void RunOut(Recorder& seen) {
        loop().RunUntil([&] { return seen.closed; });
        // Sixty seconds exceed the longest delay in World(), so a second outcome or a late piece
        // would land in the events. The clock stays advanced for whatever the test does next.
        loop().AdvanceBy(60000);
    }

    sim::SimPc pc;
    bool connected = true;
};

// Each case gets its own PC, whose clock starts at 0, so the expected times can be written as
// absolute values.
TEST_F(SimHttpTest, OutcomesAtTheirVirtualTimes) {
    struct Case {
        const char* name;
        std::string url;
        std::uint32_t timeout_ms;
        bool connected;
        bool internet;
        std::vector<std::string> events;
    };
    // An answer or a failure to reach a known site comes at that site's delay_ms, an unknown host
    // or port at 50 ms. The bound wins over reachability: lent.example would be due at 9000, so at
    // 5000 the error is 12002 even when the box is not connected. An empty body produces no data
    // event, as with the 503 of voisin.example.
    const Case cases[] = {
        {"answer, bare host",
         "www.pellbox.example",
         5000,
         true,
         true,
         {"120 begin 200 OK", "120 data 7", "120 end", "120 done 0 200", "120 closed"}},
        {"host in other letters, default port",
         "http://WWW.Pellbox.Example:80/index.htm",
         5000,
         true,
         true,
         {"120 begin 200 OK", "120 data 7", "120 end", "120 done 0 200", "120 closed"}},
        {"error status",
         "http://absent.example:8080/page",
         5000,
         true,
         true,
         {"30 begin 404 Not Found", "30 data 11", "30 end", "30 done 0 404", "30 closed"}},
        {"site on another port", "http://absent.example/page", 5000, true, true, {"50 done 12007 0", "50 closed"}},
        {"unknown host", "http://inconnu.example/", 5000, true, true, {"50 done 12007 0", "50 closed"}},
        {"not connected to the box", "www.pellbox.example", 5000, false, true, {"120 done 12029 0", "120 closed"}},
        {"box's Internet down", "www.pellbox.example", 5000, true, false, {"120 done 12029 0", "120 closed"}},
        {"box's own page, Internet down",
         "http://pellbox.home.arpa/quickstatus.htm",
         5000,
         true,
         false,
         {"40 begin 200 OK", "40 data 37", "40 end", "40 done 0 200", "40 closed"}},
        {"site beside the box, not connected",
         "https://voisin.example/",
         5000,
         false,
         false,
         {"15 begin 503 Service Unavailable", "15 end", "15 done 0 503", "15 closed"}},
        {"slower than the bound", "http://lent.example/", 5000, true, true, {"5000 done 12002 0", "5000 closed"}},
        {"slower than the bound, out of reach",
         "http://lent.example/",
         5000,
         false,
         true,
         {"5000 done 12002 0", "5000 closed"}},
        {"no bound",
         "http://lent.example/",
         0,
         true,
         true,
         {"9000 begin 200 OK", "9000 data 9", "9000 end", "9000 done 0 200", "9000 closed"}},
        {"body in pieces",
         "grand.example",
         5000,
         true,
         true,
         {"10 begin 200 OK", "10 data 4096", "10 data 4096", "10 data 1808", "10 end", "10 done 0 200", "10 closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimPc fresh;
        fresh.LoadWorld(World());
        bool link = c.connected;
        fresh.box_link = [&link] { return link; };
        // Set after LoadWorld, because World() itself says that the Internet is up.
        fresh.http.box_internet = c.internet;
        Recorder seen(*fresh.VirtualLoop());
        std::unique_ptr<HttpTransfer> transfer;
        ASSERT_EQ(fresh.http.Get(Request(c.url, c.timeout_ms), &seen, &transfer), kErrorSuccess);
        ASSERT_NE(transfer, nullptr);
        // The loop has not run since Get, so the transfer must still be pending here, whatever its
        // outcome will be.
        EXPECT_TRUE(transfer->Busy());
        fresh.VirtualLoop()->RunUntil([&] { return seen.closed; });
        fresh.VirtualLoop()->AdvanceBy(60000);
        EXPECT_EQ(seen.events, c.events);
        EXPECT_FALSE(transfer->Busy());
    }
}

// The request starts while the PC is disconnected, the link comes up at 100 ms and the answer is
// due at 120 ms. Were the link tested inside Get, the outcome would be 12029 instead of 200.
TEST_F(SimHttpTest, ReachabilityIsSeenWhenTheAnswerIsDue) {
    Recorder seen(loop());
    std::unique_ptr<HttpTransfer> transfer;
    connected = false;
    ASSERT_EQ(pc.http.Get(Request("www.pellbox.example"), &seen, &transfer), kErrorSuccess);
    ScopedTimer link_up;
    link_up.Start(loop(), 100, false, [this] { connected = true; });
    RunOut(seen);
    EXPECT_EQ(seen.events,
              (std::vector<std::string>{"120 begin 200 OK", "120 data 7", "120 end", "120 done 0 200", "120 closed"}));
    EXPECT_EQ(seen.body, "bonjour");
}

// The three transfers share one loop, so the clock runs on from one part to the next. Abort only
// asks for the end: the outcome and the closing still come as events from the loop, at the same
// virtual millisecond.
TEST_F(SimHttpTest, AbortEndsWithCancelledThenClosedAndNothingElse) {
    // Before the answer, inside the answer's first event, and twice.
    Recorder early(loop());
    std::unique_ptr<HttpTransfer> first;
    ASSERT_EQ(pc.http.Get(Request("www.pellbox.example"), &early, &first), kErrorSuccess);
    ScopedTimer abort;
    // At 60 ms the answer, due at 120, is still outstanding. The second Abort must not add a
    // second outcome.
    abort.Start(loop(), 60, false, [&] {
        first->Abort();
        first->Abort();
        EXPECT_TRUE(first->Busy());  // until the outcome has come
    });
    RunOut(early);
    EXPECT_EQ(early.events, (std::vector<std::string>{"60 done 12017 0", "60 closed"}));
    EXPECT_FALSE(first->Busy());

    Recorder in_answer(loop());
    std::unique_ptr<HttpTransfer> second;
    // The callback may name second before Get fills it, since it runs only when the loop delivers
    // the head, after Get has returned.
    in_answer.on_begin = [&] { second->Abort(); };
    ASSERT_EQ(pc.http.Get(Request("grand.example"), &in_answer, &second), kErrorSuccess);
    // The first part left the clock past 60000, so the expected times are counted from here;
    // grand.example begins 10 ms later.
    std::uint64_t start = loop().Now();
    RunOut(in_answer);
    std::string at = std::to_string(start + 10);
    // None of the three pieces arrives, nor the end of the body. The outcome keeps the status 200
    // that was already received beside the error 12017.
    EXPECT_EQ(in_answer.events,
              (std::vector<std::string>{at + " begin 200 OK", at + " done 12017 200", at + " closed"}));

    // After the outcome an abort changes nothing.
    Recorder finished(loop());
    std::unique_ptr<HttpTransfer> third;
    ASSERT_EQ(pc.http.Get(Request("absent.example:8080"), &finished, &third), kErrorSuccess);
    RunOut(finished);
    third->Abort();
    loop().AdvanceBy(1000);
    // The five events are begin, data, end, done and closed, so index 3 is the outcome. A late
    // abort would show as a sixth event or as a changed outcome.
    ASSERT_EQ(finished.events.size(), 5u);
    EXPECT_NE(finished.events[3].find("done 0 404"), std::string::npos);
}

// Destroying a transfer differs from aborting it: the observer gets neither an outcome nor a
// closing. RunOut cannot be used here, because it waits for that closing.
TEST_F(SimHttpTest, DestroyedTransferReportsNothing) {
    Recorder waiting(loop());
    std::unique_ptr<HttpTransfer> first;
    ASSERT_EQ(pc.http.Get(Request("www.pellbox.example"), &waiting, &first), kErrorSuccess);
    loop().AdvanceBy(60);
    first.reset();
    loop().AdvanceBy(60000);
    EXPECT_TRUE(waiting.events.empty());

    // Its observer destroys it on the first piece of the body.
    Recorder half_way(loop());
    std::unique_ptr<HttpTransfer> second;
    // The reset happens inside the transfer's own call to its observer. The two remaining pieces,
    // the end, the outcome and the closing must all be dropped.
    half_way.on_data = [&] { second.reset(); };
    ASSERT_EQ(pc.http.Get(Request("grand.example"), &half_way, &second), kErrorSuccess);
    std::string at = std::to_string(loop().Now() + 10);
    loop().AdvanceBy(60000);
    EXPECT_EQ(half_way.events, (std::vector<std::string>{at + " begin 200 OK", at + " data 4096"}));
    EXPECT_EQ(second, nullptr);
}

TEST_F(SimHttpTest, UnusableRequestStartsNothing) {
    // The arguments are the call, the error to give, a text to find in the URL and how many times
    // the rule fires. No other URL in the table contains "refus", so the single shot is still
    // there for the last case.
    pc.faults.Add("Http.Get", 12345, "refus", 1);
    struct Case {
        std::string url;
        WinError error;
    };
    const Case cases[] = {
        {"", kHttpInvalidUrl},
        {"ftp://www.pellbox.example/", kHttpInvalidUrl},
        {"http://www.pellbox.example:0/", kHttpInvalidUrl},
        {"http://:80/", kHttpInvalidUrl},
        {"http://refus.example/", 12345},
    };
    // One recorder serves all the cases, so the check after the loop covers each of them: these
    // errors come only as Get's return value.
    Recorder seen(loop());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::unique_ptr<HttpTransfer> transfer;
        EXPECT_EQ(pc.http.Get(Request(c.url), &seen, &transfer), c.error);
        EXPECT_EQ(transfer, nullptr);
    }
    loop().AdvanceBy(60000);
    EXPECT_TRUE(seen.events.empty());
    // A refused request is not listed, not even the one refused by the fault rule.
    EXPECT_TRUE(pc.http.requests.empty());

    // The fault fired once: the same request starts now.
    std::unique_ptr<HttpTransfer> transfer;
    // The host is not in the world, yet Get succeeds: an unknown host is reported later, through
    // the observer.
    EXPECT_EQ(pc.http.Get(Request("http://refus.example/"), &seen, &transfer), kErrorSuccess);
}

TEST_F(SimHttpTest, TransferFaultEndsTheTransferWhenItsAnswerIsDue) {
    pc.faults.Add("Http.Transfer", kHttpConnectionError, "pellbox.example", 1);
    Recorder faulty(loop());
    std::unique_ptr<HttpTransfer> first;
    ASSERT_EQ(pc.http.Get(Request("http://www.pellbox.example/"), &faulty, &first), kErrorSuccess);
    RunOut(faulty);
    EXPECT_EQ(faulty.events, (std::vector<std::string>{"120 done 12030 0", "120 closed"}));

    Recorder next(loop());
    std::unique_ptr<HttpTransfer> second;
    ASSERT_EQ(pc.http.Get(Request("http://www.pellbox.example/"), &next, &second), kErrorSuccess);
    RunOut(next);
    // The rule was used up by the first transfer, so the same URL is answered normally.
    EXPECT_EQ(next.body, "bonjour");
}

// The outcome ("done <error> <status>") of one GET on a fresh PC of `world`.
std::string OutcomeOn(const std::string& world, bool connected, const std::string& url, std::string* body = nullptr) {
    sim::SimPc pc;
    pc.LoadWorld(world);
    pc.box_link = [connected] { return connected; };
    Recorder seen(*pc.VirtualLoop());
    std::unique_ptr<HttpTransfer> transfer;
    HttpRequest request;
    request.url = url;
    EXPECT_EQ(pc.http.Get(request, &seen, &transfer), kErrorSuccess);
    pc.VirtualLoop()->RunUntil([&] { return seen.closed; });
    if (body) *body = seen.body;
    // The closing is the last event, so the outcome is the one before it. "120 done 0 200" is cut
    // after its first space to "done 0 200". With fewer than two events the text is empty, find
    // gives npos, npos + 1 wraps to 0 and the result is an empty string.
    std::string done = seen.events.size() >= 2 ? seen.events[seen.events.size() - 2] : std::string();
    return done.substr(done.find(' ') + 1);
}

TEST(SimHttpWorld, WithoutWebTheOperatorsTestSiteAnswersThroughTheBox) {
    std::string body;
    // The world "{}" has no "web" key, and that absence is what brings in the built-in test site.
    EXPECT_EQ(OutcomeOn("{}", true, "www.pellbox.example", &body), "done 0 200");
    EXPECT_NE(body.find("<html>"), std::string::npos);
    EXPECT_EQ(OutcomeOn("{}", false, "www.pellbox.example"), "done 12029 0");
    EXPECT_EQ(OutcomeOn(R"({"box": {"internet": false}})", true, "www.pellbox.example"), "done 12029 0");
    // A world's web replaces it; the box's own host needs no Internet, even renamed.
    const std::string world = R"({"box": {"internet": false, "host": "boite.lan"},
        "web": [{"host": "boite.lan:80"}, {"host": "pellbox.home.arpa"}]})";
    // The name is looked up before reachability counts: with the Internet down, a host missing
    // from the list still gives 12007, not 12029.
    EXPECT_EQ(OutcomeOn(world, true, "www.pellbox.example"), "done 12007 0");
    // The entry "boite.lan:80" matches a URL without a port, as 80 is the default for http.
    EXPECT_EQ(OutcomeOn(world, true, "http://boite.lan/"), "done 0 200");
    // Once the box is renamed, its usual host name is an ordinary site that needs the Internet,
    // which is down in this world.
    EXPECT_EQ(OutcomeOn(world, true, "http://pellbox.home.arpa/"), "done 12029 0");
    sim::SimPc pc;
    EXPECT_THROW(pc.LoadWorld(R"({"web": [{"delay_ms": 5}]})"), sim::WorldError);
}

TEST(SimHttpWorld, InstalledAsThePcsHttp) {
    sim::SimPc pc;
    pc.Install();
    EXPECT_EQ(ThePc().http, &pc.http);
    // The installed table points into the local pc, so an empty one takes its place before pc is
    // destroyed.
    InstallPc(Pc{});
}

TEST(SimHttpWorld, TheBoxServesItsStatusPageOnlyAtItsPath) {
    std::string body;
    // The path is compared without regard to case, and the query after the question mark is
    // ignored.
    EXPECT_EQ(OutcomeOn("{}", true, "http://pellbox.home.arpa/QuickStatus.htm?x=1", &body), "done 0 200");
    EXPECT_EQ(body, sim::DefaultBoxStatusPage(true, true));
    EXPECT_EQ(OutcomeOn("{}", true, "http://pellbox.home.arpa/index.htm", &body), "done 0 404");
    EXPECT_NE(body.find("404 Not Found"), std::string::npos);
    EXPECT_EQ(OutcomeOn("{}", false, "http://pellbox.home.arpa/quickstatus.htm"), "done 12029 0");
    // The line down takes the Internet with it unless the world says otherwise.
    const std::string line_down = R"({"box": {"line": false}})";
    // The page comes from the box itself, so it is still served with the line down; only its
    // content changes.
    EXPECT_EQ(OutcomeOn(line_down, true, "http://pellbox.home.arpa/quickstatus.htm", &body), "done 0 200");
    EXPECT_EQ(body, sim::DefaultBoxStatusPage(false, false));
    EXPECT_EQ(OutcomeOn(line_down, true, "www.pellbox.example"), "done 12029 0");
    EXPECT_EQ(OutcomeOn(R"({"box": {"http_status": 503}})", true, "http://pellbox.home.arpa/quickstatus.htm", &body),
              "done 0 503");
    EXPECT_NE(body.find("<h1>503 Service Unavailable</h1>"), std::string::npos);
    EXPECT_EQ(OutcomeOn(R"({"box": {"http_status": 500, "status_page": "panne"}})", true,
                        "http://pellbox.home.arpa/quickstatus.htm", &body),
              "done 0 500");
    // A page given by the world is sent as it is, in place of the generated error page, while the
    // status stays 500.
    EXPECT_EQ(body, "panne");
}

}  // namespace
}  // namespace wiz::test
