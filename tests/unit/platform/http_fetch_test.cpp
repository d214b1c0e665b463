// The page fetch over the simulated HTTP slice, in virtual time: an answer
// and its body, the body's bound, no answer, a GET that cannot start, and a
// fetch closed, replaced or destroyed while its transfer runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/http_fetch.h"
#include "platform/pc.h"
#include "sim/sim_pc.h"

namespace wiz::test {
namespace {

using namespace platform;

const std::string kPage(10000, 'p');  // three pieces of the simulated web

// A fetch whose every report is noted with its virtual time; the body, when
// kept, is taken at the document's end ("end -" when there is none).
class Recorder {
public:
    explicit Recorder(SimLoop& loop) : loop_(loop) {}

    std::vector<std::string> events;
    std::string body;
    bool closed = false;
    std::function<void()> on_end;  // after the note
    std::unique_ptr<HttpFetch> fetch = std::make_unique<HttpFetch>(HttpFetch::Handlers{
        .too_large = [this] { Note("too_large"); },
        .document_end =
            [this] {
                std::optional<std::string> taken = fetch->TakeBody();
                Note(taken ? "end " + std::to_string(taken->size()) : "end -");
                if (taken) body = *taken;
                if (on_end) on_end();
            },
        .done =
            [this](const HttpOutcome& o) { Note("done " + std::to_string(o.error) + " " + std::to_string(o.status)); },
        .closed =
            [this] {
                Note("closed");
                closed = true;
            },
    });

private:
    void Note(const std::string& what) { events.push_back(std::to_string(loop_.Now()) + " " + what); }
    SimLoop& loop_;
};

sim::SimWebSite Site(const std::string& host, std::uint32_t delay_ms, const std::string& body) {
    sim::SimWebSite site;
    site.host = host;
    site.delay_ms = delay_ms;
    site.body = body;
    return site;
}

class HttpFetchTest : public ::testing::Test {
protected:
    HttpFetchTest() {
        pc.box_link = [] { return true; };
        pc.http.sites = {Site("page.example", 40, kPage), Site("lent.example", 9000, "trop tard")};
        pc.Install();
    }
    ~HttpFetchTest() override { InstallPc(Pc{}); }
    SimLoop& loop() { return *pc.VirtualLoop(); }
    static HttpRequest Request(const std::string& url) {
        HttpRequest r;
        r.url = url;
        r.timeout_ms = 5000;
        return r;
    }
    // Until the session's end, then a long while more: nothing may follow.
    void RunOut(Recorder& seen) {
        loop().RunUntil([&] { return seen.closed; });
        loop().AdvanceBy(60000);
    }

    sim::SimPc pc;
};

TEST_F(HttpFetchTest, AnAnswerIsReportedWithItsBodyUpToTheBound) {
    struct Case {
        const char* name;
        std::optional<std::size_t> bound;  // none: the body is not kept
        std::vector<std::string> events;
        std::string body;
    };
    const Case cases[] = {
        {"body not kept", std::nullopt, {"40 end -", "40 done 0 200", "40 closed"}, ""},
        {"body at the bound", kPage.size(), {"40 end 10000", "40 done 0 200", "40 closed"}, kPage},
        // Over the bound in its last piece: the rest is never read.
        {"one byte over the bound", kPage.size() - 1, {"40 too_large", "40 done 12017 200", "40 closed"}, ""},
        {"over the bound in its first piece", 100, {"40 too_large", "40 done 12017 200", "40 closed"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder seen(loop());
        if (c.bound) seen.fetch->KeepBody(*c.bound);
        const std::uint64_t t0 = loop().Now();
        HttpFetchStart start = seen.fetch->Start(Request("http://page.example/"));
        ASSERT_EQ(start.error, kErrorSuccess);
        EXPECT_TRUE(seen.fetch->Busy());
        RunOut(seen);
        for (std::string& e : seen.events) e = std::to_string(std::stoull(e) - t0) + e.substr(e.find(' '));
        EXPECT_EQ(seen.events, c.events);
        EXPECT_TRUE(seen.body == c.body) << seen.body.size() << " bytes";
        EXPECT_FALSE(seen.fetch->Busy());
        EXPECT_TRUE(seen.fetch->Open());
        EXPECT_FALSE(seen.fetch->TakeBody());  // taken once
    }
}

TEST_F(HttpFetchTest, NoAnswerEndsAtTheRequestsBoundInVirtualTime) {
    Recorder seen(loop());
    seen.fetch->KeepBody(1024);
    ASSERT_EQ(seen.fetch->Start(Request("http://lent.example/")).error, kErrorSuccess);
    loop().AdvanceBy(4999);
    EXPECT_TRUE(seen.fetch->Busy());
    EXPECT_TRUE(seen.events.empty());
    RunOut(seen);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"5000 done 12002 0", "5000 closed"}));
    EXPECT_FALSE(seen.fetch->TakeBody());
}

TEST_F(HttpFetchTest, AGetThatCannotStartLeavesNothingUnderWay) {
    // Each replaces a GET under way, which reports nothing more.
    Recorder seen(loop());
    ASSERT_EQ(seen.fetch->Start(Request("http://lent.example/")).error, kErrorSuccess);
    pc.faults.Add("Http.Get", 12345, "page.example", 1);
    HttpFetchStart refused = seen.fetch->Start(Request("http://page.example/"));
    EXPECT_EQ(refused.error, 12345);
    EXPECT_FALSE(refused.no_http);
    EXPECT_FALSE(seen.fetch->Open());
    EXPECT_FALSE(seen.fetch->Busy());
    seen.fetch->Abort();  // nothing to abort

    Pc no_http = ThePc();
    no_http.http = nullptr;
    ASSERT_EQ(seen.fetch->Start(Request("http://lent.example/")).error, kErrorSuccess);
    InstallPc(no_http);
    HttpFetchStart none = seen.fetch->Start(Request("http://page.example/"));
    EXPECT_EQ(none.error, kHttpCannotConnect);
    EXPECT_TRUE(none.no_http);
    EXPECT_FALSE(seen.fetch->Open());

    loop().AdvanceBy(60000);
    EXPECT_TRUE(seen.events.empty());
    EXPECT_EQ(pc.http.requests.size(), 2u);  // the two replaced
}

TEST_F(HttpFetchTest, AnAbortedGetEndsCancelled) {
    Recorder seen(loop());
    ASSERT_EQ(seen.fetch->Start(Request("http://page.example/")).error, kErrorSuccess);
    loop().AdvanceBy(10);
    seen.fetch->Abort();
    RunOut(seen);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"10 done 12017 0", "10 closed"}));
}

TEST_F(HttpFetchTest, AFetchLetGoReportsNothingMore) {
    // Closed before the answer.
    Recorder closed(loop());
    ASSERT_EQ(closed.fetch->Start(Request("http://page.example/")).error, kErrorSuccess);
    loop().AdvanceBy(10);
    closed.fetch->Close();
    EXPECT_FALSE(closed.fetch->Open());
    loop().AdvanceBy(60000);
    EXPECT_TRUE(closed.events.empty());

    // Destroyed before the answer.
    Recorder destroyed(loop());
    ASSERT_EQ(destroyed.fetch->Start(Request("http://page.example/")).error, kErrorSuccess);
    loop().AdvanceBy(10);
    destroyed.fetch.reset();
    loop().AdvanceBy(60000);
    EXPECT_TRUE(destroyed.events.empty());

    // Destroyed by its owner at the document's end: no outcome after.
    Recorder at_end(loop());
    at_end.fetch->KeepBody(kPage.size());
    at_end.on_end = [&] { at_end.fetch.reset(); };
    const std::string t = std::to_string(loop().Now() + 40);
    ASSERT_EQ(at_end.fetch->Start(Request("http://page.example/")).error, kErrorSuccess);
    loop().AdvanceBy(60000);
    EXPECT_EQ(at_end.events, (std::vector<std::string>{t + " end 10000"}));

    // Replaced by the next GET: only the second one reports.
    Recorder replaced(loop());
    ASSERT_EQ(replaced.fetch->Start(Request("http://lent.example/")).error, kErrorSuccess);
    loop().AdvanceBy(10);
    const std::string t2 = std::to_string(loop().Now() + 40);
    ASSERT_EQ(replaced.fetch->Start(Request("http://page.example/")).error, kErrorSuccess);
    RunOut(replaced);
    EXPECT_EQ(replaced.events, (std::vector<std::string>{t2 + " end -", t2 + " done 0 200", t2 + " closed"}));
}

}  // namespace
}  // namespace wiz::test
