// The TCP client under Wine, on loopback only: a listener of the test on
// 127.0.0.1 (run by the same loop) sends a banner; the client hears
// connected, the banner and the server's close, in that order and through
// the loop. A closed port refuses; Close and destruction end a connection
// with one event or none.
#include "win32/platform/winsock_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

constexpr char kBanner[] = "Pellbox THD\r\nlogin: ";

// A listener on 127.0.0.1 whose accepts run on the loop. Each accepted
// connection gets the banner; then the server closes it or keeps it open.
class LoopbackServer {
public:
    // Binding to port 0 lets the system pick a free port; getsockname reads it back, so several
    // servers can run without agreeing on a number. WSAEventSelect also makes the listener
    // non-blocking. Connections are accepted only while the loop runs, although the listen queue
    // lets a client's connect complete earlier.
    LoopbackServer(Win32Loop& loop, bool close_after_banner) : close_after_(close_after_banner) {
        WSAStartup(MAKEWORD(2, 2), &data_);
        listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listener_, 4);
        int len = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        event_ = WSACreateEvent();
        WSAEventSelect(listener_, event_, FD_ACCEPT);
        watch_ = loop.WatchHandle(event_, [this] { Accept(); });
    }
    // The watch goes first, so the loop neither waits on a closed event nor calls Accept on a
    // destroyed object.
    ~LoopbackServer() {
        watch_.Disconnect();
        for (SOCKET s : accepted_) closesocket(s);
        closesocket(listener_);
        WSACloseEvent(event_);
        WSACleanup();
    }
    std::uint16_t Port() const { return port_; }
    int Accepted() const { return static_cast<int>(accepted_.size()); }

private:
    void Accept() {
        WSANETWORKEVENTS events{};
        // Reads and clears the recorded events and resets event_, which is a manual-reset event:
        // without this call it would stay signalled and the loop would call Accept again and
        // again.
        WSAEnumNetworkEvents(listener_, event_, &events);
        if (!(events.lNetworkEvents & FD_ACCEPT)) return;
        SOCKET s = accept(listener_, nullptr, nullptr);
        if (s == INVALID_SOCKET) return;
        // This has to come before ioctlsocket: FIONBIO cannot turn blocking back on while an event
        // selection is active on the socket.
        WSAEventSelect(s, nullptr, 0);  // inherited from the listener: back to blocking
        u_long blocking = 0;
        ioctlsocket(s, FIONBIO, &blocking);
        // The size less one leaves out the terminating zero, so the client receives exactly the 20
        // characters that the tests compare with kBanner.
        send(s, kBanner, static_cast<int>(sizeof kBanner - 1), 0);
        // Ends only the sending direction: the client reads the whole banner and then the end of
        // the stream. The socket itself stays in accepted_ until the server is destroyed.
        if (close_after_) shutdown(s, SD_SEND);
        accepted_.push_back(s);
    }

    WSADATA data_{};
    bool close_after_;
    SOCKET listener_ = INVALID_SOCKET;
    WSAEVENT event_ = WSA_INVALID_EVENT;
    std::uint16_t port_ = 0;
    Connection watch_;
    std::vector<SOCKET> accepted_;
};

// A port of 127.0.0.1 where nothing listens: bound, then released.
std::uint16_t ClosedPort() {
    WSADATA data{};
    WSAStartup(MAKEWORD(2, 2), &data);
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    int len = sizeof addr;
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    // The socket never listened, so a connection to the port it held is refused.
    closesocket(s);
    WSACleanup();
    return ntohs(addr.sin_port);
}

// Writes down every event, with the thread it came on.
class Recorder : public TcpObserver {
public:
    void OnConnected() override { Note("connected"); }
    // Successive pieces are joined in data but noted as one "data" event, because TCP may split
    // the banner: pieces of 8 and 12 bytes still give a single entry. on_data runs last, as it may
    // destroy the connection that is calling.
    void OnData(std::string_view bytes) override {
        data += bytes;
        if (events.empty() || events.back() != "data") Note("data");
        if (on_data) on_data();
    }
    void OnClosed(WinError error) override {
        Note("closed " + std::to_string(error));
        closed = true;
    }
    void Note(std::string what) {
        events.push_back(std::move(what));
        if (GetCurrentThreadId() != loop_thread) off_loop = true;
    }

    std::vector<std::string> events;
    std::string data;
    bool closed = false;
    bool off_loop = false;
    // Taken when the recorder is built, so a recorder must be created on the thread that runs the
    // loop.
    DWORD loop_thread = GetCurrentThreadId();
    std::function<void()> on_data;
};

class WinTcpClientTest : public WinPcTest {
protected:
    void Pump(std::uint32_t ms) { pc.loop.PumpedWait(ms); }
};

TEST_F(WinTcpClientTest, ConnectsReadsTheBannerAndHearsTheServerClose) {
    LoopbackServer server(pc.loop, true);
    Recorder seen;
    // Declared after the recorder and so destroyed before it: the connection never outlives the
    // observer whose address it was given.
    std::unique_ptr<TcpConnection> connection;
    ASSERT_EQ(pc.tcp.Connect("127.0.0.1", server.Port(), &seen, &connection), kErrorSuccess);
    ASSERT_TRUE(connection);
    EXPECT_TRUE(seen.events.empty()) << "an event inside Connect";
    pc.loop.WaitUntil([&] { return seen.closed; }, 10000);
    // The exact list checks order and count together. The 0 is the error passed to OnClosed, here
    // for an orderly close by the server.
    EXPECT_EQ(seen.events, (std::vector<std::string>{"connected", "data", "closed 0"}));
    EXPECT_EQ(seen.data, kBanner);
    EXPECT_FALSE(seen.off_loop);
    EXPECT_FALSE(connection->Connected());
    EXPECT_EQ(server.Accepted(), 1);
}

TEST_F(WinTcpClientTest, AClosedPortRefuses) {
    Recorder seen;
    std::unique_ptr<TcpConnection> connection;
    // Success here means only that the attempt has started. The refusal arrives later through
    // OnClosed, with no "connected" before it.
    ASSERT_EQ(pc.tcp.Connect("127.0.0.1", ClosedPort(), &seen, &connection), kErrorSuccess);
    pc.loop.WaitUntil([&] { return seen.closed; }, 10000);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"closed " + std::to_string(kWsaConnectionRefused)}));
    EXPECT_FALSE(connection->Connected());
}

TEST_F(WinTcpClientTest, CloseEndsWithOneEventThroughTheLoop) {
    LoopbackServer server(pc.loop, false);  // keeps the connection open
    Recorder seen;
    std::unique_ptr<TcpConnection> connection;
    ASSERT_EQ(pc.tcp.Connect("127.0.0.1", server.Port(), &seen, &connection), kErrorSuccess);
    // Waits for the whole text, not for the first data event, since the banner may come in pieces.
    pc.loop.WaitUntil([&] { return seen.data == kBanner; }, 10000);
    ASSERT_TRUE(connection->Connected());
    connection->Close();
    EXPECT_FALSE(connection->Connected());
    EXPECT_FALSE(seen.closed) << "OnClosed inside Close";
    connection->Close();  // already closed: nothing more
    pc.loop.WaitUntil([&] { return seen.closed; }, 5000);
    // Leaves time for a second close event to show up, which the comparison below would catch as
    // an extra entry.
    Pump(100);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"connected", "data", "closed 0"}));
}

TEST_F(WinTcpClientTest, DestroyingAConnectionEndsItWithoutEvents) {
    LoopbackServer server(pc.loop, true);
    // The first round destroys a connection whose outcome has not been reported yet; the second
    // destroys one whose close event is still due through the loop. Neither may reach the
    // observer, which is still alive during the pump.
    for (bool after_close : {false, true}) {
        SCOPED_TRACE(after_close ? "after Close" : "while connecting");
        Recorder seen;
        std::unique_ptr<TcpConnection> connection;
        ASSERT_EQ(pc.tcp.Connect("127.0.0.1", server.Port(), &seen, &connection), kErrorSuccess);
        if (after_close) connection->Close();
        connection.reset();
        Pump(200);
        EXPECT_TRUE(seen.events.empty());
    }
    // An observer that lets the connection go while it hears the banner hears nothing more.
    Recorder seen;
    std::unique_ptr<TcpConnection> connection;
    // Destroys the connection from within its own OnData call, so its code must not touch its
    // members once the observer returns. As this server ends the stream after the banner, a
    // connection still reporting would add "closed 0".
    seen.on_data = [&] { connection.reset(); };
    ASSERT_EQ(pc.tcp.Connect("127.0.0.1", server.Port(), &seen, &connection), kErrorSuccess);
    pc.loop.WaitUntil([&] { return !connection; }, 10000);
    Pump(200);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"connected", "data"}));
}

TEST_F(WinTcpClientTest, AnAddressThatCannotBeReachedStartsNothing) {
    // An empty text, three parts instead of four, a host name, the any-address and a part above
    // 255: each is turned down by Connect itself, which leaves the pointer null.
    for (const char* address : {"", "127.0.0", "localhost", "0.0.0.0", "300.0.0.1"}) {
        SCOPED_TRACE(address);
        Recorder seen;
        std::unique_ptr<TcpConnection> connection;
        EXPECT_EQ(pc.tcp.Connect(address, 23, &seen, &connection), kWsaAddressNotAvailable);
        EXPECT_FALSE(connection);
    }
    Recorder seen;
    std::unique_ptr<TcpConnection> connection;
    // Here the address is good and port 0 alone causes the refusal.
    EXPECT_EQ(pc.tcp.Connect("127.0.0.1", 0, &seen, &connection), kWsaAddressNotAvailable);
    Pump(50);
    EXPECT_TRUE(seen.events.empty());
}

}  // namespace
}  // namespace wiz::win32::test
