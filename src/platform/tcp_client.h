#pragma once
// A TCP client connection whose events come through the loop: connected, data
// (a server's banner), closed. Used for the Telnet reachability test.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/win_error.h"

namespace wiz::platform {

// Winsock's codes.
inline constexpr WinError kWsaTimedOut = 10060;
inline constexpr WinError kWsaConnectionRefused = 10061;
inline constexpr WinError kWsaHostUnreachable = 10065;
inline constexpr WinError kWsaAddressNotAvailable = 10049;

class TcpObserver {
public:
    virtual ~TcpObserver() = default;
    // The connection is established.
    virtual void OnConnected() = 0;
    virtual void OnData(std::string_view /*bytes*/) {}
    // The connection ends: it could not be made (the error says why), the
    // server closed it (0), or Close was asked (0). Nothing follows.
    virtual void OnClosed(WinError error) = 0;
};

class TcpConnection {
public:
    // Destroying a connection closes it without any further event.
    virtual ~TcpConnection() = default;
    // Closes the connection (or stops the attempt); OnClosed(0) follows
    // through the loop unless it was already closed.
    virtual void Close() = 0;
    virtual bool Connected() const = 0;
};

class TcpClient {
public:
    virtual ~TcpClient() = default;
    // Starts connecting to `address` (dotted IPv4) and `port`. On success the
    // connection is in `connection` and the observer (which must outlive it)
    // hears its events; on failure nothing is started.
    virtual WinError Connect(const std::string& address, std::uint16_t port, TcpObserver* observer,
                             std::unique_ptr<TcpConnection>* connection) = 0;
};

}  // namespace wiz::platform
