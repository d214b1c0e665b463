#pragma once
// Fault injection: any simulated platform call can be made to fail with a
// chosen Windows error code, from the world file or from a test. A rule
// names the call ("Registry.OpenKey"), optionally a text that the call's
// detail (a path, a value name) must contain (case ignored), the error, and
// how many times it fires (0 = every time).
#include <string>
#include <vector>

#include "platform/win_error.h"

namespace wiz::sim {

struct FaultRule {
    std::string call;
    std::string match;
    platform::WinError error = 0;
    int times = 0;
    int fired = 0;
};

class Faults {
public:
    void Add(FaultRule rule) { rules_.push_back(std::move(rule)); }
    void Add(std::string call, platform::WinError error, std::string match = {}, int times = 0) {
        Add(FaultRule{std::move(call), std::move(match), error, times, 0});
    }
    void Clear() { rules_.clear(); }
    // The error for this call, or 0.
    platform::WinError Check(const std::string& call, const std::string& detail = {});

private:
    std::vector<FaultRule> rules_;
};

}  // namespace wiz::sim
