// The HTTP slice (WinHTTP under Wine) against the box's stand-in web server,
// the native tools/boxserver on 127.0.0.1, with the box reader's bound of
// 5 s: the status page, an answer held back beyond the bound, an error page,
// and a port where nothing listens. tests/e2e/box_http.sh starts the servers
// and passes their addresses in WIZ_BOX_URLS ("answer=URL;slow=URL;
// error=URL;closed=URL"); without it there is nothing to reach and the test
// is skipped. Elapsed times are printed, not asserted.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/pc.h"
#include "win32/platform/windows_api.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

constexpr std::uint32_t kBoxBoundMs = 5000;

std::map<std::string, std::string> BoxUrls() {
    std::map<std::string, std::string> urls;
    const char* text = std::getenv("WIZ_BOX_URLS");
    std::string rest = text ? text : "";
    while (!rest.empty()) {
        std::size_t end = rest.find(';');
        std::string item = rest.substr(0, end);
        rest = end == std::string::npos ? "" : rest.substr(end + 1);
        std::size_t eq = item.find('=');
        if (eq != std::string::npos) urls[item.substr(0, eq)] = item.substr(eq + 1);
    }
    return urls;
}

struct Events : HttpObserver {
    void OnDocBegin(int status, const std::string& reason) override {
        seen.push_back("begin " + std::to_string(status) + " " + reason);
    }
    void OnData(std::string_view piece) override {
        if (seen.empty() || seen.back() != "data") seen.push_back("data");
        body += piece;
    }
    void OnDocEnd() override { seen.push_back("end"); }
    void OnRequestDone(const HttpOutcome& outcome) override {
        seen.push_back("done " + std::to_string(outcome.error) + " " + std::to_string(outcome.status));
        done_after = GetTickCount() - started;
    }
    void OnSessionClosed() override {
        seen.push_back("closed");
        closed = true;
    }
    std::vector<std::string> seen;
    std::string body;
    bool closed = false;
    DWORD started = GetTickCount();
    DWORD done_after = 0;
};

class BoxServerOverWinHttp : public WinPcTest {
protected:
    bool PumpUntil(const std::function<bool()>& done, DWORD max_ms) {
        DWORD start = GetTickCount();
        for (DWORD i = 0; i < max_ms / 10 && !done() && GetTickCount() - start < max_ms; ++i) Loop().PumpedWait(10);
        return done();
    }
};

TEST_F(BoxServerOverWinHttp, AnswersWithinTheBoxBound) {
    std::map<std::string, std::string> urls = BoxUrls();
    if (urls.empty()) GTEST_SKIP() << "no box server: tests/e2e/box_http.sh runs this";
    struct Case {
        const char* name;
        std::vector<std::string> events;
        const char* in_body;  // text the body holds
    };
    const Case cases[] = {
        {"answer", {"begin 200 OK", "data", "end", "done 0 200", "closed"}, "sCmConnectivityState = 'Operational';"},
        {"slow", {"done 12002 0", "closed"}, ""},
        {"error",
         {"begin 500 Internal Server Error", "data", "end", "done 0 500", "closed"},
         "500 Internal Server Error"},
        {"closed", {"done 12029 0", "closed"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(urls.count(c.name), 1u);
        HttpRequest request;
        request.url = urls[c.name];
        request.accept_language = "en, fr";
        request.timeout_ms = kBoxBoundMs;
        Events events;
        std::unique_ptr<HttpTransfer> transfer;
        ASSERT_EQ(ThePc().http->Get(request, &events, &transfer), kErrorSuccess);
        EXPECT_TRUE(PumpUntil([&] { return events.closed; }, kBoxBoundMs + 5000));
        EXPECT_EQ(events.seen, c.events);
        EXPECT_NE(events.body.find(c.in_body), std::string::npos) << events.body;
        std::printf("[ timing ] %s: outcome after %lu ms\n", c.name, static_cast<unsigned long>(events.done_after));
    }
}

}  // namespace
}  // namespace wiz::win32::test
