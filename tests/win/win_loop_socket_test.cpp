// Socket readiness reaches the Windows loop as a watched event: a connection
// on loopback wakes a pumped wait and its handler runs on the loop thread.
#include "win32/platform/winsock_api.h"

#include <gtest/gtest.h>

#include "win32/win_loop.h"

namespace wiz::win32::test {
namespace {

struct Winsock {
    Winsock() { ok = WSAStartup(MAKEWORD(2, 2), &data) == 0; }
    ~Winsock() {
        if (ok) WSACleanup();
    }
    WSADATA data{};
    bool ok = false;
};

TEST(Win32LoopSockets, ConnectionOnLoopbackWakesThePumpedWait) {
    Winsock winsock;
    ASSERT_TRUE(winsock.ok);
    Win32Loop loop;
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    ASSERT_NE(listener, INVALID_SOCKET);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // 127.0.0.1 only
    addr.sin_port = 0;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    int len = sizeof addr;
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);

    WSAEVENT ready = WSACreateEvent();
    ASSERT_NE(ready, WSA_INVALID_EVENT);
    ASSERT_EQ(WSAEventSelect(listener, ready, FD_ACCEPT), 0);
    const DWORD loop_thread = GetCurrentThreadId();
    DWORD ran_on = 0;
    SOCKET accepted = INVALID_SOCKET;
    Connection watch = loop.WatchHandle(ready, [&] {
        WSANETWORKEVENTS events{};
        WSAEnumNetworkEvents(listener, ready, &events);
        if (!(events.lNetworkEvents & FD_ACCEPT)) return;
        ran_on = GetCurrentThreadId();
        accepted = accept(listener, nullptr, nullptr);
    });

    // A client connects without blocking; nothing but the watch can notice it.
    SOCKET client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    ASSERT_NE(client, INVALID_SOCKET);
    u_long non_blocking = 1;
    ioctlsocket(client, FIONBIO, &non_blocking);
    int r = connect(client, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ASSERT_TRUE(r == 0 || WSAGetLastError() == WSAEWOULDBLOCK);

    for (int i = 0; i < 50 && accepted == INVALID_SOCKET; ++i) loop.PumpedWait(100);  // 5 s at most
    EXPECT_NE(accepted, INVALID_SOCKET);
    EXPECT_EQ(ran_on, loop_thread);

    watch.Disconnect();
    if (accepted != INVALID_SOCKET) closesocket(accepted);
    closesocket(client);
    closesocket(listener);
    WSACloseEvent(ready);
}

}  // namespace
}  // namespace wiz::win32::test
