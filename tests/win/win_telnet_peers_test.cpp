// The Telnet test engine on the real PC under Wine, against peers of the
// test's own on 127.0.0.1 that misbehave: one whose banner never ends, one
// that accepts and never says a word. The engine's ping, connection and
// transcript go through the real ICMP and TCP slices; each test ends within
// its bound and the transcript keeps at most kMaxTelnetAnswer characters of
// the peer's text. The elapsed times are printed, not asserted.
#include "win32/platform/winsock_api.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "box_impl/telnet_ftp_scenar.h"
#include "platform/pc.h"
#include "loopback_listener.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

constexpr char kLogin[] = "login: ";

// Serves one connection on 127.0.0.1 from a thread of its own: sends kLogin
// again and again until the client goes (endless), or sends nothing and
// waits for the client to go (silent). Every wait is bounded; the thread
// ends when the server goes.
class PeerServer {
public:
    explicit PeerServer(bool endless) : endless_(endless) { listener_.Start(&PeerServer::Run, this); }
    PeerServer(const PeerServer&) = delete;
    PeerServer& operator=(const PeerServer&) = delete;

    bool Ready() const { return listener_.Ready(); }
    int Port() const { return listener_.Port(); }
    // Whether the client closed its connection (a send or a receive failed).
    bool ClientGone() const { return InterlockedCompareExchange(&gone_, 0, 0) != 0; }
    long long Sent() const { return static_cast<long long>(InterlockedCompareExchange(&sent_, 0, 0)); }

private:
    static DWORD WINAPI Run(void* self) {
        static_cast<PeerServer*>(self)->Serve();
        return 0;
    }
    bool Stopping() const { return listener_.Stopping(); }
    void Serve() {
        SOCKET client = INVALID_SOCKET;
        for (int turn = 0; turn < 1000 && client == INVALID_SOCKET && !Stopping(); ++turn)
            client = listener_.AcceptWithinSlice();
        if (client == INVALID_SOCKET) return;
        DWORD patience = 100;
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&patience), sizeof patience);
        // At most 200,000 turns or 20 s, whichever ends first.
        const DWORD start = GetTickCount();
        for (int turn = 0; turn < 200000 && GetTickCount() - start < 20000 && !Stopping(); ++turn) {
            if (endless_) {
                static const std::string burst = [] {
                    std::string b;
                    for (int i = 0; i < 100; ++i) b += kLogin;
                    return b;
                }();
                if (send(client, burst.data(), static_cast<int>(burst.size()), 0) <= 0) break;
                InterlockedExchangeAdd(&sent_, static_cast<LONG>(burst.size()));
                Sleep(1);
            } else {
                char buf[64];
                int n = recv(client, buf, sizeof buf, 0);
                if (n == 0 || (n < 0 && WSAGetLastError() != WSAETIMEDOUT)) break;
            }
        }
        InterlockedExchange(&gone_, 1);
        closesocket(client);
    }

    bool endless_;
    mutable LONG gone_ = 0;
    mutable LONG sent_ = 0;
    LoopbackListener listener_;  // last: its thread ends before the members it reads go
};

class WinTelnetPeersTest : public WinPcTest {};

TEST_F(WinTelnetPeersTest, BadPeersEndInTheirBoundsWithABoundedTranscript) {
    for (bool endless : {true, false}) {
        SCOPED_TRACE(endless ? "endless banner" : "silent peer");
        PeerServer server(endless);
        ASSERT_TRUE(server.Ready());
        auto engine = std::make_unique<box::TTelnetFTPScenar>();
        engine->Port = server.Port();
        const DWORD started = GetTickCount();
        const int result = engine->Telnetpossible("127.0.0.1", true);
        const DWORD took = GetTickCount() - started;
        EXPECT_EQ(result, box::kTelnetServer);
        // Whatever the peer sends meanwhile: until it has sent 64 KB, 5 s at most.
        const DWORD pumping = GetTickCount();
        while ((endless && server.Sent() < 65536) && GetTickCount() - pumping < 5000) Loop().PumpedWait(20);
        Loop().PumpedWait(endless ? 200 : 500);
        std::string peer = engine->AllScript;
        const std::size_t banner = peer.find(std::string(58, '='));
        ASSERT_NE(banner, std::string::npos);
        peer.erase(banner, peer.find("\n\r", peer.rfind(std::string(58, '='))) + 2 - banner);
        if (endless) {
            EXPECT_EQ(peer.size(), box::kMaxTelnetAnswer) << server.Sent() << " bytes sent";
            EXPECT_EQ(peer.find_first_not_of("login: "), std::string::npos);
            EXPECT_GE(server.Sent(), 65536);
        } else {
            EXPECT_TRUE(peer.empty()) << peer;
        }
        std::printf("[ timing ] %s: test took %lu ms; the peer sent %lld bytes\n", endless ? "endless" : "silent",
                    static_cast<unsigned long>(took), server.Sent());
        // The engine's end closes the connection: the peer sees it go.
        engine.reset();
        const DWORD closing = GetTickCount();
        while (!server.ClientGone() && GetTickCount() - closing < 5000) Loop().PumpedWait(20);
        EXPECT_TRUE(server.ClientGone());
    }
}

}  // namespace
}  // namespace wiz::win32::test
