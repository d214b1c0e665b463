/*
 * Decides how a TCP connect will end from the state of the simulated network at the moment of the
 * call, then plays that outcome to the observer through the event loop. Connect picks the delay
 * and either a banner or an error, and SimConnection carries it out with a timer and posted
 * events. Later changes to the network do not alter an attempt under way.
 */
#include "sim/sim_tcp_client.h"

#include <utility>

#include "base/loop_scope.h"
#include "sim/sim_radio.h"

namespace wiz::sim {

using namespace platform;

namespace {

class SimConnection : public TcpConnection {
public:
    SimConnection(EventLoop& loop, TcpObserver* observer) : loop_(loop), observer_(observer) {}

    // The attempt succeeds after `ms`; `banner` follows in segments, and
    // again every `repeat_ms` while the connection lasts when that is not 0.
    void ConnectAfter(std::uint32_t ms, std::string banner, std::uint32_t repeat_ms) {
        banner_ = std::move(banner);
        timer_.Start(loop_, ms, false, [this, repeat_ms] {
            connected_ = true;
            // Posted first: the observer may close or destroy the connection in OnConnected.
            SendBanner();
            if (repeat_ms != 0) repeat_.Start(loop_, repeat_ms, true, [this] { SendBanner(); });
            // Reaches the observer before the banner, whose events are still queued. Nothing may
            // touch the connection after this call.
            observer_->OnConnected();
        });
    }
    // The attempt fails with `error` after `ms`.
    void FailAfter(std::uint32_t ms, WinError error) {
        timer_.Start(loop_, ms, false, [this, error] { End(error); });
    }

    void Close() override {
        if (ended_) return;
        ended_ = true;
        connected_ = false;
        timer_.Stop();
        repeat_.Stop();
        // Has to precede the Post below, or it would revoke the OnClosed event too.
        events_.Revoke();  // the banner still on its way
        events_.Post(loop_, [this] { observer_->OnClosed(kErrorSuccess); });
    }
    bool Connected() const override { return connected_; }

private:
    // A banner of 3000 bytes goes out as pieces of 1460, 1460 and 80; an empty one posts nothing.
    void SendBanner() {
        for (std::size_t at = 0; at < banner_.size(); at += SimTcpClient::kSegmentBytes)
            events_.Post(loop_,
                         [this, piece = banner_.substr(at, SimTcpClient::kSegmentBytes)] { observer_->OnData(piece); });
    }
    void End(WinError error) {
        // Set before the callback, so that a Close() made inside OnClosed does nothing.
        ended_ = true;
        connected_ = false;
        observer_->OnClosed(error);  // may destroy the connection: last
    }

    EventLoop& loop_;
    TcpObserver* observer_;
    bool connected_ = false;
    bool ended_ = false;
    std::string banner_;
    ScopedTimer timer_;
    ScopedTimer repeat_;  // the endless banner's turns
    LoopToken events_;
};

}  // namespace

WinError SimTcpClient::Connect(const std::string& address, std::uint16_t port, TcpObserver* observer,
                               std::unique_ptr<TcpConnection>* connection) {
    if (!observer || !connection || !loop_) return kErrorInvalidParameter;
    // From here on, an error return leaves the caller with a null connection.
    connection->reset();
    std::string detail = address + ":" + std::to_string(port);
    if (WinError e = faults_.Check("Tcp.Connect", detail)) return e;
    if (!IsDottedNumbers(address, 4) || address == "0.0.0.0" || port == 0) return kWsaAddressNotAvailable;
    attempts.push_back(detail);

    auto made = std::make_unique<SimConnection>(*loop_, observer);
    std::vector<Attachment> now = network_ ? network_->Attachments() : std::vector<Attachment>{};
    const NetHost* host = network_ ? network_->HostReached(now, address) : nullptr;
    // An injected error replaces the outcome but keeps its delay: for an absent host it still
    // arrives after 21000 ms, for an open port after 1 ms.
    WinError injected = faults_.Check("Tcp.Attempt", detail);
    // Tested before `host`, so the PC's own address is refused whatever the host lookup found.
    if (SimNetwork::OwnAddress(now, address)) {
        made->FailAfter(kRefusedMs, injected ? injected : kWsaConnectionRefused);
    } else if (!host) {
        made->FailAfter(kTimedOutMs, injected ? injected : kWsaTimedOut);
    } else if (host->telnet_port == 0 || host->telnet_port != port) {
        made->FailAfter(kRefusedMs, injected ? injected : kWsaConnectionRefused);
    } else if (injected) {
        made->FailAfter(kConnectMs, injected);
    } else {
        made->ConnectAfter(kConnectMs, host->telnet_banner, host->telnet_repeat_ms);
    }
    *connection = std::move(made);
    return kErrorSuccess;
}

}  // namespace wiz::sim
