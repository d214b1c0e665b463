#pragma once
// Fault injection: any simulated platform call can be made to fail with a
// chosen Windows error code, from the world file or from a test. A rule
// names the call ("Registry.OpenKey"), optionally a text that the call's
// detail (a path, a value name) must contain (case ignored), the error, and
// how many times it fires (0 = every time). Each slice lists the calls it
// offers (its kFaultCalls); a rule for any other name would never fire, so
// it is refused.
//
// A test may also fail one call site alone: a rule whose detail must be the
// whole text (case ignored) and that fires on the n-th such call only, once
// (FailOnce); and it may record the sites a run reaches, each pair (call,
// detail) once, in the order first reached.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "platform/win_error.h"

namespace wiz::sim {

struct FaultRule {
    std::string call;
    std::string match;
    platform::WinError error = 0;
    int times = 0;
    int fired = 0;
    // `match` is the whole detail, not a part of it; the rule then fires on
    // the `occurrence`-th matching call only (1 = the first), once.
    bool exact = false;
    int occurrence = 1;
    int seen = 0;  // matching calls so far (exact rules)
};

// A call site: the call and its detail (details that differ in case alone
// are one site, as exact rules match them).
struct FaultSite {
    std::string call;
    std::string detail;
    int calls = 0;  // how often the run reached it while recording
};

// Whether a slice of the simulated PC offers this call to fault rules.
bool IsFaultCall(std::string_view call);
// Every call the slices offer, slice by slice.
std::vector<std::string_view> FaultCalls();

class Faults {
public:
    // Sites kept by one recording at most; the sites reached past it are
    // counted in SitesDropped().
    static constexpr std::size_t kMaxSites = 10000;

    // Throws std::invalid_argument for a call no slice offers, or for an
    // exact rule with an occurrence below 1.
    void Add(FaultRule rule);
    void Add(std::string call, platform::WinError error, std::string match = {}, int times = 0) {
        Add(FaultRule{std::move(call), std::move(match), error, times, 0});
    }
    // Fails the `occurrence`-th call of `call` whose detail is `detail` (case ignored), once.
    void FailOnce(std::string call, std::string detail, platform::WinError error, int occurrence = 1) {
        Add(FaultRule{std::move(call), std::move(detail), error, 1, 0, true, occurrence, 0});
    }
    void Clear() { rules_.clear(); }
    // The error for this call, or 0. A slice asking for a call it does not
    // list is a mistake of the slice (std::logic_error).
    platform::WinError Check(const std::string& call, const std::string& detail = {});

    // Starts (or stops) noting the sites Check sees; starting forgets the previous record.
    void Record(bool on);
    const std::vector<FaultSite>& Sites() const { return sites_; }
    std::size_t SitesDropped() const { return dropped_; }

private:
    void Note(const std::string& call, const std::string& detail);

    std::vector<FaultRule> rules_;
    bool recording_ = false;
    std::vector<FaultSite> sites_;
    // call + '\n' + detail -> its index in sites_, without regard to case.
    std::unordered_map<std::string, std::size_t, TextHash, TextEqual> site_index_;
    std::size_t dropped_ = 0;
};

}  // namespace wiz::sim
