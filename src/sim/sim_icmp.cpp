/*
 * Decides the outcome of an echo at the moment it is asked, from the network's attachments at that
 * time, and hands it over later through a one-shot timer. The timer lives inside the returned
 * handle, so the handle must be kept until the completion has run. Errors known beforehand take
 * the same path with a delay of 0.
 */
#include "sim/sim_icmp.h"

#include <memory>
#include <utility>

#include "base/loop_scope.h"
#include "sim/sim_radio.h"

namespace wiz::sim {

using namespace platform;

namespace {

// One echo under way: its completion is a timer that goes with it.
class EchoCall : public PendingCall {
public:
    EchoCall(EventLoop& loop, std::uint32_t after_ms, EchoAnswer answer, std::function<void(EchoAnswer)> done) {
        timer_.Start(loop, after_ms, false, [answer, done = std::move(done)] {
            // The owner may drop the handle inside `done`: nothing of `this` after it.
            std::function<void(EchoAnswer)> complete = done;
            complete(answer);
        });
    }

private:
    ScopedTimer timer_;
};

}  // namespace

CallHandle SimIcmp::Echo(const EchoRequest& request, std::function<void(EchoAnswer)> done) {
    if (!loop_) return nullptr;
    // Logged before the checks, so echoes that fail by a fault or a bad address are listed too.
    requests.push_back(request);
    EchoAnswer answer;
    std::uint32_t after_ms = 0;
    if (WinError e = faults_.Check("Icmp.Echo", request.address)) {
        answer.error = e;
    } else if (!IsDottedNumbers(request.address, 4) || request.address == "0.0.0.0") {
        answer.error = kIcmpBadDestination;
    } else if (request.data_bytes > kMaxDataBytes) {
        answer.error = kErrorInvalidParameter;
    } else {
        std::vector<Attachment> now = network_ ? network_->Attachments() : std::vector<Attachment>{};
        const NetHost* host = network_ ? network_->HostReached(now, request.address) : nullptr;
        bool own = SimNetwork::OwnAddress(now, request.address);
        std::uint32_t round_trip = own ? kOwnRoundTripMs : kLanRoundTripMs;
        // The time-out bounds the reply as well: with 0 ms a LAN host's 1 ms reply is too late,
        // while an own address, at 0 ms, still answers.
        if ((own || (host && host->answers_ping)) && round_trip <= request.timeout_ms) {
            answer.replies = 1;
            answer.round_trip_ms = round_trip;
            after_ms = round_trip;
        } else {
            answer.error = kIcmpTimedOut;
            after_ms = request.timeout_ms;
        }
    }
    return std::make_unique<EchoCall>(*loop_, after_ms, answer, std::move(done));
}

}  // namespace wiz::sim
