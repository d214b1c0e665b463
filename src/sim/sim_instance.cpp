/*
 * Models the single-instance name as a flag and the holder's receiver: the first claim sets both,
 * later claims post their parameters to that receiver, and a release clears them.
 */
#include "sim/sim_instance.h"

namespace wiz::sim {

using platform::InstanceClaim;

InstanceClaim SimInstanceChannel::Claim(const std::vector<std::string>& params, Receiver on_received) {
    if (!claimed_) {
        // Still First, but the name stays free, so the next claim is tried afresh.
        if (faults_.Check("Instance.Claim")) return InstanceClaim::First;
        claimed_ = true;
        receiver_ = std::move(on_received);
        return InstanceClaim::First;
    }
    if (faults_.Check("Instance.Send") || !receiver_ || !loop_) return InstanceClaim::NotDelivered;
    handed_over.push_back(params);
    // Delivered later, on the running start's loop, unless it has ended by then.
    delivery_.Post(*loop_, [this, params] {
        if (receiver_) receiver_(params);
    });
    return InstanceClaim::HandedOver;
}

void SimInstanceChannel::Release() {
    claimed_ = false;
    receiver_ = nullptr;
    // Parameters still waiting must not reach the receiver of the next holder.
    delivery_.Revoke();
}

void SimInstanceChannel::ScheduleLaterStart(std::uint32_t at_ms, std::vector<std::string> params) {
    if (!loop_) return;
    later_starts_.emplace_back();
    later_starts_.back().Start(*loop_, at_ms, false, [this, params] {
        // With the name held, Claim only hands over, so the null receiver is not stored.
        if (claimed_) Claim(params, nullptr);
    });
}

void SimInstanceChannel::CancelLaterStarts() { later_starts_.clear(); }

}  // namespace wiz::sim
