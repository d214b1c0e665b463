#pragma once
// TCP client connections on non-blocking Winsock sockets: each socket reports
// connect, read and close through an event (WSAEventSelect) that the loop
// watches, so the connection's events run on the loop and nothing waits.
// Data is read in pieces of kReadPieceBytes, at most kPiecesPerTurn pieces
// each time the event fires (more data fires it again).
#include <cstddef>

#include "platform/tcp_client.h"

namespace wiz::win32 {

class Win32Loop;

class WinTcpClient : public platform::TcpClient {
public:
    static constexpr std::size_t kReadPieceBytes = 4096;
    static constexpr int kPiecesPerTurn = 16;

    explicit WinTcpClient(Win32Loop& loop);
    ~WinTcpClient() override;
    WinTcpClient(const WinTcpClient&) = delete;
    WinTcpClient& operator=(const WinTcpClient&) = delete;

    platform::WinError Connect(const std::string& address, std::uint16_t port, platform::TcpObserver* observer,
                               std::unique_ptr<platform::TcpConnection>* connection) override;

private:
    Win32Loop& loop_;
};

}  // namespace wiz::win32
