// WinHTTP in asynchronous mode under Wine, against a small HTTP server of the
// test's own on 127.0.0.1 (an ephemeral port, a thread of this process): an
// answer with its body, an error status, nothing listening, an answer slower
// than the bound, an abort and a destruction half-way through the body.
// Events come through the real loop, which the test pumps. The elapsed times
// are printed, not asserted.
#include "win32/platform/winsock_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "box_impl/tdm_box_tools.h"
#include "platform/pc.h"
#include "loopback_listener.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

// What the server sends for each path.
const std::string& PageBody() {
    static const std::string body = [] {
        std::string b;
        for (int i = 0; b.size() < 20000; ++i) b += "ligne " + std::to_string(i) + " de la page\n";
        return b;
    }();
    return body;
}
constexpr char kAbsentBody[] = "pas de page ici";
constexpr int kHalfSent = 1000;  // of a body announced as 100000 bytes
constexpr std::size_t kDeclared = 300;  // the length /longer announces (it sends twice as much)

// Serves one connection at a time on 127.0.0.1:
//   /absent  404 with a short body
//   /silent  reads the request, answers nothing, waits for the client to go
//   /half    headers and kHalfSent bytes of the body, then waits likewise
//   /cut     headers announcing 100000 bytes, kHalfSent of them, then closes
//   /longer  headers announcing kDeclared bytes, twice as many, then closes
//   /chunked PageBody() in chunks of 1000 bytes
//   /redirect       302 to /page on the same server
//   /redirect-away  302 to RedirectAway(), another server
//   other    200 with PageBody()
// Every wait is bounded; the thread ends when the server goes.
class LoopbackServer {
public:
    LoopbackServer() {
        InitializeCriticalSection(&lock_);
        listener_.Start(&LoopbackServer::Run, this);
    }
    ~LoopbackServer() {
        listener_.Stop();
        DeleteCriticalSection(&lock_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool Ready() const { return listener_.Ready(); }
    std::string Url(const std::string& path) const { return "http://" + HostAndPort() + path; }
    std::string HostAndPort() const { return "127.0.0.1:" + std::to_string(listener_.Port()); }
    // The requests received so far (request line and headers).
    std::vector<std::string> Requests() {
        EnterCriticalSection(&lock_);
        std::vector<std::string> r = requests_;
        LeaveCriticalSection(&lock_);
        return r;
    }
    // Where /redirect-away sends the client.
    void SetRedirectAway(const std::string& url) {
        EnterCriticalSection(&lock_);
        redirect_away_ = url;
        LeaveCriticalSection(&lock_);
    }
    // Connections of /silent and /half whose client closed them.
    int ClientsGone() {
        EnterCriticalSection(&lock_);
        int n = clients_gone_;
        LeaveCriticalSection(&lock_);
        return n;
    }

private:
    static DWORD WINAPI Run(void* self) {
        static_cast<LoopbackServer*>(self)->Serve();
        return 0;
    }
    void Serve() {
        while (!listener_.Stopping()) {
            SOCKET client = listener_.AcceptWithinSlice();
            if (client == INVALID_SOCKET) continue;
            Answer(client);
            closesocket(client);
        }
    }
    void Answer(SOCKET client) {
        DWORD patience = 10000;
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&patience), sizeof patience);
        std::string request;
        char buf[2048];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            int n = recv(client, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, n);
        }
        EnterCriticalSection(&lock_);
        requests_.push_back(request.substr(0, request.find("\r\n\r\n") + 2));
        LeaveCriticalSection(&lock_);
        std::size_t from = request.find(' ') + 1;
        std::string path = request.substr(from, request.find(' ', from) - from);
        if (path == "/silent") return WaitForClientToGo(client);
        if (path == "/half") {
            Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nContent-Type: text/plain\r\n\r\n" +
                             std::string(kHalfSent, 'x'));
            return WaitForClientToGo(client);
        }
        if (path == "/cut") {
            Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nContent-Type: text/plain\r\n\r\n" +
                             std::string(kHalfSent, 'x'));
            return;  // closed by the caller
        }
        if (path == "/longer") {
            Send(client, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kDeclared) +
                             "\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" +
                             PageBody().substr(0, 2 * kDeclared));
            shutdown(client, SD_SEND);
            return;
        }
        if (path == "/chunked") {
            std::string bytes =
                "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Type: text/plain\r\n"
                "Connection: close\r\n\r\n";
            for (std::size_t at = 0; at < PageBody().size(); at += 1000) {
                std::string chunk = PageBody().substr(at, 1000);
                char size[16];
                std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
                bytes += size + chunk + "\r\n";
            }
            bytes += "0\r\n\r\n";
            Send(client, bytes);
            shutdown(client, SD_SEND);
            return;
        }
        if (path == "/redirect" || path == "/redirect-away") {
            EnterCriticalSection(&lock_);
            std::string to = path == "/redirect" ? "/page" : redirect_away_;
            LeaveCriticalSection(&lock_);
            Send(client, "HTTP/1.1 302 Found\r\nLocation: " + to +
                             "\r\nContent-Type: text/plain\r\nContent-Length: 5\r\nConnection: close\r\n\r\nmoved");
            shutdown(client, SD_SEND);
            return;
        }
        if (path == "/absent") Send(client, Response("404 Not Found", kAbsentBody));
        else Send(client, Response("200 OK", PageBody()));
        shutdown(client, SD_SEND);
    }
    static std::string Response(const std::string& status, const std::string& body) {
        return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    static void Send(SOCKET client, const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            int n = send(client, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }
    // Until the client closes the connection (or the receive time-out).
    void WaitForClientToGo(SOCKET client) {
        char buf[256];
        int n = 0;
        while ((n = recv(client, buf, sizeof buf, 0)) > 0) {
        }
        bool gone = n == 0 || WSAGetLastError() != WSAETIMEDOUT;
        EnterCriticalSection(&lock_);
        clients_gone_ += gone ? 1 : 0;
        LeaveCriticalSection(&lock_);
    }

    CRITICAL_SECTION lock_;
    std::vector<std::string> requests_;
    std::string redirect_away_;
    int clients_gone_ = 0;
    LoopbackListener listener_;  // last: its thread ends before the members it reads go
};

// A port of 127.0.0.1 where nothing listens: bound, then released.
std::string UnusedPortUrl() {
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int len = sizeof addr;
    bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    closesocket(s);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/page";
}

// The events of one transfer, in order; consecutive pieces of the body count
// as one "data" event.
struct Recorder : HttpObserver {
    void OnDocBegin(int status, const std::string& reason) override {
        events.push_back("begin " + std::to_string(status) + " " + reason);
    }
    void OnData(std::string_view piece) override {
        if (events.empty() || events.back() != "data") events.push_back("data");
        body += piece;
        if (on_data) on_data();
    }
    void OnDocEnd() override { events.push_back("end"); }
    void OnRequestDone(const HttpOutcome& outcome) override {
        events.push_back("done " + std::to_string(outcome.error) + " " + std::to_string(outcome.status));
        done_after = GetTickCount() - started;
    }
    void OnSessionClosed() override {
        events.push_back("closed");
        closed = true;
        closed_after = GetTickCount() - started;
    }
    std::vector<std::string> events;
    std::string body;
    bool closed = false;
    DWORD started = GetTickCount();
    DWORD done_after = 0;
    DWORD closed_after = 0;
    std::function<void()> on_data;
};

class WinHttpTest : public WinPcTest {
protected:
    void SetUp() override {
        WinPcTest::SetUp();
        ASSERT_TRUE(server_.Ready());
        ASSERT_EQ(ThePc().http, &pc.http);
    }
    // Pumps the real loop until `done` holds, at most `max_ms` of wall time
    // in slices of 10 ms.
    bool PumpUntil(const std::function<bool()>& done, DWORD max_ms = 10000) {
        DWORD start = GetTickCount();
        for (DWORD i = 0; i < max_ms / 10 && !done() && GetTickCount() - start < max_ms; ++i) Loop().PumpedWait(10);
        return done();
    }
    void Pump(DWORD ms) {
        PumpUntil([] { return false; }, ms);
    }
    static HttpRequest Request(const std::string& url, std::uint32_t timeout_ms = 10000) {
        HttpRequest r;
        r.url = url;
        r.agent = "[-=WinHTTP Telyx=-]";
        r.accept_language = "en, fr";
        r.timeout_ms = timeout_ms;
        return r;
    }

    LoopbackServer server_;
};

TEST_F(WinHttpTest, OutcomesComeThroughTheLoopInOrder) {
    struct Case {
        const char* name;
        std::string url;
        std::uint32_t timeout_ms;
        std::vector<std::string> events;
        std::string body;
    };
    const Case cases[] = {
        {"answer", server_.Url("/page"), 10000, {"begin 200 OK", "data", "end", "done 0 200", "closed"}, PageBody()},
        {"error status",
         server_.Url("/absent"),
         10000,
         {"begin 404 Not Found", "data", "end", "done 0 404", "closed"},
         kAbsentBody},
        {"nothing listening", UnusedPortUrl(), 10000, {"done 12029 0", "closed"}, ""},
        {"slower than the bound", server_.Url("/silent"), 700, {"done 12002 0", "closed"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder seen;
        std::unique_ptr<HttpTransfer> transfer;
        ASSERT_EQ(ThePc().http->Get(Request(c.url, c.timeout_ms), &seen, &transfer), kErrorSuccess);
        ASSERT_NE(transfer, nullptr);
        EXPECT_TRUE(transfer->Busy());
        EXPECT_TRUE(PumpUntil([&] { return seen.closed; }));
        EXPECT_EQ(seen.events, c.events);
        EXPECT_EQ(seen.body, c.body);
        EXPECT_FALSE(transfer->Busy());
        std::printf("[ timing ] %s: outcome after %lu ms, closed after %lu ms\n", c.name,
                    static_cast<unsigned long>(seen.done_after), static_cast<unsigned long>(seen.closed_after));
        Pump(100);  // nothing after the session's end
        EXPECT_EQ(seen.events, c.events);
    }
}

// Answers that bend the protocol. A redirect is never followed, to the same
// server or another: the 3xx answer is the outcome (the box's page is at one
// address; a page from elsewhere is no status page). A chunked body is read
// whole. A body longer than its Content-Length is read to that length only. A
// connection closed before the announced length is a failure, never a
// complete answer. (A chunked body cut before its last chunk is not told
// apart: WinHTTP under Wine reports it as an ordinary end.)
TEST_F(WinHttpTest, AnswersThatBendTheProtocol) {
    LoopbackServer elsewhere;
    ASSERT_TRUE(elsewhere.Ready());
    server_.SetRedirectAway(elsewhere.Url("/page"));
    const std::vector<std::string> whole = {"begin 200 OK", "data", "end", "done 0 200", "closed"};
    const std::vector<std::string> moved = {"begin 302 Found", "data", "end", "done 0 302", "closed"};
    const std::vector<std::string> cut = {"begin 200 OK", "data", "done 12030 200", "closed"};
    struct Case {
        const char* name;
        std::string path;
        std::vector<std::string> events;
        std::string body;
    };
    const Case cases[] = {
        {"redirect on the same server", "/redirect", moved, "moved"},
        {"redirect to another server", "/redirect-away", moved, "moved"},
        {"chunked body", "/chunked", whole, PageBody()},
        {"body longer than declared", "/longer", whole, PageBody().substr(0, kDeclared)},
        {"closed inside the body", "/cut", cut, std::string(kHalfSent, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder seen;
        std::unique_ptr<HttpTransfer> transfer;
        const std::size_t requests_before = server_.Requests().size();
        ASSERT_EQ(ThePc().http->Get(Request(server_.Url(c.path), 5000), &seen, &transfer), kErrorSuccess);
        EXPECT_TRUE(PumpUntil([&] { return seen.closed; }));
        EXPECT_EQ(seen.events, c.events);
        EXPECT_TRUE(seen.body == c.body) << seen.body.size() << " bytes of " << c.body.size();
        EXPECT_EQ(server_.Requests().size(), requests_before + 1);  // one request, none to follow a redirect
        std::printf("[ timing ] %s: outcome after %lu ms\n", c.name, static_cast<unsigned long>(seen.done_after));
    }
    EXPECT_TRUE(elsewhere.Requests().empty());
}

// The box reader over the same answers: a cut page is a failed fetch that
// keeps the last page; an over-long one is kept to its announced length; a
// redirect is an answer of its own (its status traced), never the page of
// another server.
TEST_F(WinHttpTest, TheBoxReaderTakesOnlyWholeAnswers) {
    LoopbackServer elsewhere;
    ASSERT_TRUE(elsewhere.Ready());
    server_.SetRedirectAway(elsewhere.Url("/page"));
    const std::string last_page = "sCmConnectivityState = 'Operational';";
    struct Case {
        const char* name;
        std::string path;
        bool got;
        std::string page;
    };
    const Case cases[] = {
        {"closed inside the body", "/cut", false, last_page},
        {"body longer than declared", "/longer", true, PageBody().substr(0, kDeclared)},
        {"redirect to another server", "/redirect-away", true, "moved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box::TDM_BoxTools reader;
        reader.HTMLBox_Data = last_page;
        reader.Get_URL_NetworkData2(server_.Url(c.path));
        EXPECT_EQ(reader.LastGetOK, c.got);
        EXPECT_TRUE(reader.HTMLBox_Data == c.page) << reader.HTMLBox_Data.size() << " bytes";
        EXPECT_FALSE(reader.ReaderBusy);
    }
    EXPECT_TRUE(elsewhere.Requests().empty());
}

TEST_F(WinHttpTest, RequestCarriesTheAgentTypesLanguageAndConnection) {
    Recorder seen;
    std::unique_ptr<HttpTransfer> transfer;
    HttpRequest request = Request(server_.HostAndPort());  // a bare host means http://host/
    request.keep_alive = false;
    ASSERT_EQ(ThePc().http->Get(request, &seen, &transfer), kErrorSuccess);
    ASSERT_TRUE(PumpUntil([&] { return seen.closed; }));
    std::vector<std::string> requests = server_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& text = requests[0];
    EXPECT_EQ(text.rfind("GET / HTTP/1.1\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("\r\nUser-Agent: [-=WinHTTP Telyx=-]\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nAccept: */*\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nAccept-Language: en, fr\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nConnection: close\r\n"), std::string::npos) << text;
}

TEST_F(WinHttpTest, UnusableUrlStartsNothing) {
    for (const char* url : {"http://", "ftp://127.0.0.1/page", "http://127.0.0.1:99999/"}) {
        SCOPED_TRACE(url);
        Recorder seen;
        std::unique_ptr<HttpTransfer> transfer;
        EXPECT_EQ(ThePc().http->Get(Request(url), &seen, &transfer), kHttpInvalidUrl);
        EXPECT_EQ(transfer, nullptr);
        Pump(50);
        EXPECT_TRUE(seen.events.empty());
    }
}

TEST_F(WinHttpTest, AbortHalfWayEndsWithCancelledThenClosed) {
    // While the rest of the body is awaited, 100 ms after its first piece.
    Recorder seen;
    std::unique_ptr<HttpTransfer> transfer;
    ScopedTimer abort;
    DWORD aborted_after = 0;
    seen.on_data = [&] {
        abort.Start(Loop(), 100, false, [&] {
            aborted_after = GetTickCount() - seen.started;
            transfer->Abort();
            EXPECT_TRUE(transfer->Busy());  // until the outcome has come
        });
    };
    ASSERT_EQ(ThePc().http->Get(Request(server_.Url("/half"), 2000), &seen, &transfer), kErrorSuccess);
    ASSERT_TRUE(PumpUntil([&] { return seen.closed; }));
    std::vector<std::string> expected = {"begin 200 OK", "data", "done 12017 200", "closed"};
    EXPECT_EQ(seen.events, expected);
    EXPECT_EQ(seen.body, std::string(kHalfSent, 'x'));
    EXPECT_FALSE(transfer->Busy());
    std::printf("[ timing ] abort at %lu ms: outcome after %lu ms, closed after %lu ms\n",
                static_cast<unsigned long>(aborted_after), static_cast<unsigned long>(seen.done_after),
                static_cast<unsigned long>(seen.closed_after));
    EXPECT_TRUE(PumpUntil([&] { return server_.ClientsGone() == 1; }));  // the connection went
    Pump(100);
    EXPECT_EQ(seen.events, expected);
}

TEST_F(WinHttpTest, DestroyedTransferReportsNothingMore) {
    // By its observer on the first piece of the body, then while the rest is
    // awaited: the connection goes and nothing more is reported, even once
    // WinHTTP has let the handles go.
    Recorder on_piece;
    std::unique_ptr<HttpTransfer> first;
    on_piece.on_data = [&] { first.reset(); };
    ASSERT_EQ(ThePc().http->Get(Request(server_.Url("/half"), 2000), &on_piece, &first), kErrorSuccess);
    ASSERT_TRUE(PumpUntil([&] { return first == nullptr; }));
    EXPECT_TRUE(PumpUntil([&] { return server_.ClientsGone() == 1; }));

    Recorder awaiting;
    std::unique_ptr<HttpTransfer> second;
    ScopedTimer destroy;
    DWORD destroyed_after = 0;
    awaiting.on_data = [&] {
        destroy.Start(Loop(), 100, false, [&] {
            destroyed_after = GetTickCount() - awaiting.started;
            second.reset();
        });
    };
    ASSERT_EQ(ThePc().http->Get(Request(server_.Url("/half"), 2000), &awaiting, &second), kErrorSuccess);
    ASSERT_TRUE(PumpUntil([&] { return second == nullptr; }));
    EXPECT_TRUE(PumpUntil([&] { return server_.ClientsGone() == 2; }));
    std::printf("[ timing ] destroyed while the body was awaited at %lu ms; the server saw the client go at %lu ms\n",
                static_cast<unsigned long>(destroyed_after),
                static_cast<unsigned long>(GetTickCount() - awaiting.started));

    // Right after its start.
    Recorder at_start;
    std::unique_ptr<HttpTransfer> third;
    ASSERT_EQ(ThePc().http->Get(Request(server_.Url("/page")), &at_start, &third), kErrorSuccess);
    third.reset();
    Pump(300);

    const std::vector<std::string> half_way = {"begin 200 OK", "data"};
    EXPECT_EQ(on_piece.events, half_way);
    EXPECT_EQ(awaiting.events, half_way);
    EXPECT_TRUE(at_start.events.empty());
}

}  // namespace
}  // namespace wiz::win32::test
