#pragma once
// The simulated single-instance name. Every start of the program on one
// simulated PC claims it through the same object, so a second start is
// modelled by calling Claim again (from a test, or from a handler while the
// first start runs); parameters reach the running start through its loop.
#include <cstdint>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "base/loop_scope.h"
#include "platform/instance.h"
#include "sim/faults.h"

namespace wiz::sim {

class SimInstanceChannel : public platform::InstanceChannel {
public:
    explicit SimInstanceChannel(Faults& faults) : faults_(faults) {}

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 2> kFaultCalls = {
        "Instance.Claim",
        "Instance.Send",
    };

    // The loop on which received parameters are delivered.
    void SetLoop(EventLoop* loop) { loop_ = loop; }

    // Faults: "Instance.Claim" (the name cannot be created: the start runs on
    // its own), "Instance.Send" (the running start cannot be reached).
    platform::InstanceClaim Claim(const std::vector<std::string>& params, Receiver on_received) override;
    void Release() override;

    bool Claimed() const { return claimed_; }
    // A later start of the program `at_ms` from now with these parameters:
    // it hands them over when a start holds the name (nothing happens otherwise).
    void ScheduleLaterStart(std::uint32_t at_ms, std::vector<std::string> params);
    // Drops the later starts not due yet (the PC goes away).
    void CancelLaterStarts();
    // Every parameter list a later start handed over, in order.
    std::vector<std::vector<std::string>> handed_over;

private:
    Faults& faults_;
    EventLoop* loop_ = nullptr;
    bool claimed_ = false;
    Receiver receiver_;
    LoopToken delivery_;  // revoked at every release
    std::vector<ScopedTimer> later_starts_;
};

}  // namespace wiz::sim
