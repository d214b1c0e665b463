#pragma once
// The simulated TCP client over the simulated network (sim_network.h). What
// the network is like when Connect is called decides the attempt:
// - a host that some interface of the PC reaches on its LAN, whose Telnet
//   port is the port asked: OnConnected after kConnectMs, then the host's
//   Telnet banner as OnData events of at most kSegmentBytes each (again
//   every telnet_repeat_ms while connected, when the host has one: an
//   endless banner);
// - a host reached whose port is closed, or the PC itself (one of its own
//   addresses, 127.x.y.z: it runs no server): OnClosed(kWsaConnectionRefused)
//   after kRefusedMs (Windows tries three times, half a second apart, when
//   the other end refuses);
// - anything else (no interface reaches the address, the host is down or
//   absent): OnClosed(kWsaTimedOut) after kTimedOutMs (Windows gives up
//   after its SYN retransmissions, about 21 s);
// - an address that is not dotted IPv4, 0.0.0.0 or port 0: Connect returns
//   kWsaAddressNotAvailable and nothing starts.
// A connected server never closes on its own. Close() during the attempt or
// while connected gives OnClosed(0) through the loop (nothing when the
// connection has ended already); a destroyed connection hears nothing more.
// Faults (detail "address:port"): "Tcp.Connect" makes Connect return the
// rule's error with nothing started; "Tcp.Attempt" ends the attempt with
// OnClosed(rule's error) when its outcome is due.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event_loop.h"
#include "platform/tcp_client.h"
#include "sim/faults.h"
#include "sim/sim_network.h"

namespace wiz::sim {

class SimTcpClient : public platform::TcpClient {
public:
    static constexpr std::uint32_t kConnectMs = 1;
    static constexpr std::uint32_t kRefusedMs = 1000;
    static constexpr std::uint32_t kTimedOutMs = 21000;
    static constexpr std::size_t kSegmentBytes = 1460;

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 2> kFaultCalls = {"Tcp.Connect", "Tcp.Attempt"};

    explicit SimTcpClient(Faults& faults) : faults_(faults) {}
    void SetLoop(EventLoop* loop) { loop_ = loop; }
    void SetNetwork(const SimNetwork* network) { network_ = network; }

    // Connections end before the client (the PC outlives them).
    platform::WinError Connect(const std::string& address, std::uint16_t port, platform::TcpObserver* observer,
                               std::unique_ptr<platform::TcpConnection>* connection) override;

    // Every attempt started, "address:port", in order.
    std::vector<std::string> attempts;

private:
    Faults& faults_;
    EventLoop* loop_ = nullptr;
    const SimNetwork* network_ = nullptr;
};

}  // namespace wiz::sim
