#include "win32/platform/win_tcp_client.h"

#include "win32/platform/winsock_api.h"

#include "base/connection.h"
#include "base/loop_scope.h"
#include "win32/platform/ipv4_text.h"
#include "win32/win_loop.h"

namespace wiz::win32 {

using namespace platform;

namespace {

// Pieces read after the server's close, for data that came with it.
constexpr int kPiecesAtClose = 64;

class WinTcpConnection : public TcpConnection {
public:
    WinTcpConnection(Win32Loop& loop, TcpObserver* observer) : loop_(loop), observer_(observer) {
        winsock_ = WSAStartup(MAKEWORD(2, 2), &data_) == 0;
    }
    ~WinTcpConnection() override {
        Shut();
        if (winsock_) WSACleanup();
    }

    WinError Start(std::uint32_t address, std::uint16_t port);

    void Close() override {
        if (socket_ == INVALID_SOCKET) return;
        Shut();
        token_.Post(loop_, [this] { observer_->OnClosed(kErrorSuccess); });
    }
    bool Connected() const override { return connected_; }

private:
    void OnEvent();
    // Reads what is there, at most `pieces` pieces; false when the reading
    // ended the connection (or this object).
    bool Read(int pieces, const Liveness& alive);
    void Shut();
    // The connection ends with `error`; the observer hears it last.
    void End(WinError error) {
        Shut();
        observer_->OnClosed(error);
    }
    bool Ended(const Liveness& alive) const { return alive.Gone() || socket_ == INVALID_SOCKET; }

    Win32Loop& loop_;
    TcpObserver* observer_;
    WSADATA data_{};
    bool winsock_ = false;
    SOCKET socket_ = INVALID_SOCKET;
    WSAEVENT event_ = WSA_INVALID_EVENT;
    bool connected_ = false;
    Connection watch_;
    LoopToken token_;
};

WinError WinTcpConnection::Start(std::uint32_t address, std::uint16_t port) {
    if (!winsock_) return kErrorNotSupported;
    socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (socket_ == INVALID_SOCKET) return WSAGetLastError();
    event_ = WSACreateEvent();
    if (event_ == WSA_INVALID_EVENT) {
        WinError e = WSAGetLastError();
        Shut();
        return e;
    }
    // Makes the socket non-blocking too.
    if (WSAEventSelect(socket_, event_, FD_CONNECT | FD_READ | FD_CLOSE) != 0) {
        WinError e = WSAGetLastError();
        Shut();
        return e;
    }
    watch_ = loop_.WatchHandle(event_, [this] { OnEvent(); });
    if (!watch_.Connected()) {
        Shut();
        return WSAENOBUFS;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address;
    to.sin_port = htons(port);
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) {
        // Made at once: told through the loop all the same.
        connected_ = true;
        token_.Post(loop_, [this] { observer_->OnConnected(); });
        return kErrorSuccess;
    }
    WinError e = WSAGetLastError();
    if (e == WSAEWOULDBLOCK) return kErrorSuccess;
    Shut();
    return e;
}

void WinTcpConnection::OnEvent() {
    if (socket_ == INVALID_SOCKET) return;
    WSANETWORKEVENTS events{};
    if (WSAEnumNetworkEvents(socket_, event_, &events) != 0) return End(WSAGetLastError());
    Liveness alive = token_.Watch();
    if (events.lNetworkEvents & FD_CONNECT) {
        if (WinError e = events.iErrorCode[FD_CONNECT_BIT]; e != 0) return End(e);
        if (!connected_) {
            connected_ = true;
            observer_->OnConnected();
            if (Ended(alive)) return;
        }
    }
    if ((events.lNetworkEvents & FD_READ) && !Read(WinTcpClient::kPiecesPerTurn, alive)) return;
    if (events.lNetworkEvents & FD_CLOSE) {
        if (!Read(kPiecesAtClose, alive)) return;
        End(events.iErrorCode[FD_CLOSE_BIT]);
    }
}

bool WinTcpConnection::Read(int pieces, const Liveness& alive) {
    char piece[WinTcpClient::kReadPieceBytes];
    for (int i = 0; i < pieces; ++i) {
        int n = recv(socket_, piece, sizeof piece, 0);
        if (n > 0) {
            observer_->OnData(std::string_view(piece, static_cast<std::size_t>(n)));
            if (Ended(alive)) return false;
            continue;
        }
        if (n == 0) return true;  // the server's close follows as its own event
        WinError e = WSAGetLastError();
        if (e == WSAEWOULDBLOCK) return true;
        End(e);
        return false;
    }
    return true;
}

void WinTcpConnection::Shut() {
    watch_.Disconnect();
    if (socket_ != INVALID_SOCKET) closesocket(socket_);
    socket_ = INVALID_SOCKET;
    if (event_ != WSA_INVALID_EVENT) WSACloseEvent(event_);
    event_ = WSA_INVALID_EVENT;
    connected_ = false;
}

}  // namespace

WinTcpClient::WinTcpClient(Win32Loop& loop) : loop_(loop) {}

WinTcpClient::~WinTcpClient() = default;

WinError WinTcpClient::Connect(const std::string& address, std::uint16_t port, TcpObserver* observer,
                               std::unique_ptr<TcpConnection>* connection) {
    if (!observer || !connection) return kErrorInvalidParameter;
    connection->reset();
    std::optional<std::uint32_t> to = ParseIpv4(address);
    if (!to || *to == 0 || port == 0) return kWsaAddressNotAvailable;
    auto made = std::make_unique<WinTcpConnection>(loop_, observer);
    if (WinError e = made->Start(*to, port); e != kErrorSuccess) return e;
    *connection = std::move(made);
    return kErrorSuccess;
}

}  // namespace wiz::win32
