#include "sim/faults.h"

#include "base/text.h"

namespace wiz::sim {

platform::WinError Faults::Check(const std::string& call, const std::string& detail) {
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
