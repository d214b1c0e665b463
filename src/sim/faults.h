#pragma once
// Fault injection: any simulated platform call can be made to fail with a
// chosen Windows error code, from the world file or from a test. A rule
// names the call ("Registry.OpenKey"), optionally a text that the call's
// detail (a path, a value name) must contain (case ignored), the error, and
// how many times it fires (0 = every time). Each slice lists the calls it
// offers (its kFaultCalls); a rule for any other name would never fire, so
// it is refused.
#include <array>
#include <string>
#include <string_view>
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

// Whether a slice of the simulated PC offers this call to fault rules.
bool IsFaultCall(std::string_view call);
// Every call the slices offer, slice by slice.
std::vector<std::string_view> FaultCalls();

class Faults {
public:
    // Throws std::invalid_argument for a call no slice offers.
    void Add(FaultRule rule);
    void Add(std::string call, platform::WinError error, std::string match = {}, int times = 0) {
        Add(FaultRule{std::move(call), std::move(match), error, times, 0});
    }
    void Clear() { rules_.clear(); }
    // The error for this call, or 0. A slice asking for a call it does not
    // list is a mistake of the slice (std::logic_error).
    platform::WinError Check(const std::string& call, const std::string& detail = {});

private:
    std::vector<FaultRule> rules_;
};

}  // namespace wiz::sim
