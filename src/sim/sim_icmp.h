#pragma once
// The simulated ICMP echo over the simulated network (sim_network.h). What
// the network is like when the request goes out decides the answer:
// - a host that some interface of the PC reaches on its LAN and that answers
//   pings: one reply after kLanRoundTripMs;
// - an address of the PC itself (a usable address of one of its interfaces,
//   or 127.x.y.z): one reply after kOwnRoundTripMs;
// - anything else: no reply, kIcmpTimedOut once the request's time-out has
//   passed;
// - an address that is not dotted IPv4, or 0.0.0.0: kIcmpBadDestination, and
//   more than kMaxDataBytes of data: kErrorInvalidParameter, both at once
//   (through the loop).
// Completions come through the loop, never inside Echo; a dropped handle
// drops its completion. Fault "Icmp.Echo" (detail: the address): the echo
// completes at once, through the loop, with the rule's error and no reply.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/event_loop.h"
#include "platform/icmp.h"
#include "sim/faults.h"
#include "sim/sim_network.h"

namespace wiz::sim {

// IP_BAD_DESTINATION.
inline constexpr platform::WinError kIcmpBadDestination = 11018;

class SimIcmp : public platform::Icmp {
public:
    static constexpr std::uint32_t kLanRoundTripMs = 1;
    static constexpr std::uint32_t kOwnRoundTripMs = 0;
    // The most data an echo request carries (IcmpSendEcho's limit).
    static constexpr std::uint32_t kMaxDataBytes = 65500;

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 1> kFaultCalls = {"Icmp.Echo"};

    explicit SimIcmp(Faults& faults) : faults_(faults) {}
    void SetLoop(EventLoop* loop) { loop_ = loop; }
    void SetNetwork(const SimNetwork* network) { network_ = network; }

    // Null when the PC has no loop yet.
    platform::CallHandle Echo(const platform::EchoRequest& request,
                              std::function<void(platform::EchoAnswer)> done) override;

    // Every echo asked, in order.
    std::vector<platform::EchoRequest> requests;

private:
    Faults& faults_;
    EventLoop* loop_ = nullptr;
    const SimNetwork* network_ = nullptr;
};

}  // namespace wiz::sim
