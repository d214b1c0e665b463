/*
 * Holds the fault rules and answers each simulated call with the error of the first rule, in the
 * order added, that applies to it. Check changes the rules' own counters as it goes, so the answer
 * depends on the calls made before. While recording is on, Check notes the call before it looks at
 * the rules, so calls that then fail are in the record too.
 */
#include "sim/faults.h"

#include <stdexcept>

#include "base/text.h"

namespace wiz::sim {

void Faults::Add(FaultRule rule) {
    if (!IsFaultCall(rule.call)) throw std::invalid_argument("no simulated call is named " + rule.call);
    if (rule.exact && rule.occurrence < 1)
        throw std::invalid_argument("the occurrence of a rule for " + rule.call + " counts from 1");
    rules_.push_back(std::move(rule));
}

platform::WinError Faults::Check(const std::string& call, const std::string& detail) {
    if (!IsFaultCall(call))
        throw std::logic_error("a simulated call checks faults under a name it does not list: " + call);
    if (recording_) Note(call, detail);
    for (FaultRule& r : rules_) {
        if (r.call != call) continue;
        // With occurrence 2, the first match makes seen 1 and passes, the second fires, and the
        // third makes seen 3 and passes. A call answered by an earlier rule returns before it is
        // counted here.
        if (r.exact) {
            if (!SameText(detail, r.match)) continue;
            if (++r.seen != r.occurrence) continue;
        } else if (!r.match.empty() && !ContainsText(detail, r.match)) {
            continue;
        }
        // A used-up rule is skipped rather than ending the search, so a later rule can still
        // answer.
        if (r.times > 0 && r.fired >= r.times) continue;
        ++r.fired;
        return r.error;
    }
    return platform::kErrorSuccess;
}

void Faults::Record(bool on) {
    recording_ = on;
    // Stopping keeps the record, so it can be read afterwards.
    if (!on) return;
    sites_.clear();
    site_index_.clear();
    dropped_ = 0;
}

void Faults::Note(const std::string& call, const std::string& detail) {
    std::string key = call + '\n' + detail;
    if (auto it = site_index_.find(key); it != site_index_.end()) {
        ++sites_[it->second].calls;
        return;
    }
    // Sites already known keep counting when the list is full; only new ones are dropped, and
    // dropped_ goes up at each such call.
    if (sites_.size() >= kMaxSites) {
        ++dropped_;
        return;
    }
    site_index_.emplace(std::move(key), sites_.size());
    sites_.push_back(FaultSite{call, detail, 1});
}

}  // namespace wiz::sim
