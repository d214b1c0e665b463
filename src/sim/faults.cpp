#include "sim/faults.h"

#include <stdexcept>

#include "base/text.h"

namespace wiz::sim {

void Faults::Add(FaultRule rule) {
    if (!IsFaultCall(rule.call)) throw std::invalid_argument("no simulated call is named " + rule.call);
    rules_.push_back(std::move(rule));
}

platform::WinError Faults::Check(const std::string& call, const std::string& detail) {
    if (!IsFaultCall(call))
        throw std::logic_error("a simulated call checks faults under a name it does not list: " + call);
    for (FaultRule& r : rules_) {
        if (r.call != call) continue;
        if (!r.match.empty() && !ContainsText(detail, r.match)) continue;
        if (r.times > 0 && r.fired >= r.times) continue;
        ++r.fired;
        return r.error;
    }
    return platform::kErrorSuccess;
}

}  // namespace wiz::sim
