#pragma once
// A whole run of wizconnect on a world, headless, in virtual time, with the
// automatic user: what tools/wizsim does, callable from tests. The run has a
// session of its own.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "autouser/transcript.h"
#include "sim/faults.h"

namespace wiz::autouser {

struct SimRunOptions {
    std::string world_text = "{}";
    std::string world_dir = ".";               // resolves relative folders of the world
    std::string script_text;                   // empty: the autopilot alone
    std::vector<std::string> extra_arguments;  // appended to the world's program parameters
    std::uint64_t max_seconds = 3600;          // bound of virtual time
    std::ostream* out = nullptr;               // the transcript as it happens
    bool json = false;
    // Told of every event while the program runs (a test may look at the live program then).
    std::function<void(const Event&)> on_event;
    // Runs in the run's session before the program starts (a test puts its stand-in modules there).
    std::function<void()> prepare;
    // Rules added after the world's own (what a world file cannot say, as sim::Faults::FailOnce).
    std::vector<sim::FaultRule> fault_rules;
    // The result lists the call sites of the simulated PC the run reached.
    bool record_fault_sites = false;
};

inline constexpr int kRunEnded = 0;    // the program ended by itself
inline constexpr int kRunStalled = 2;  // nothing left to happen, or past the time bound
inline constexpr int kRunCrashed = 3;  // an error escaped a handler (reported by the program) or the program

struct SimRunResult {
    int status = kRunEnded;
    std::string reason;  // why it stalled or crashed
    Transcript transcript;
    std::vector<sim::FaultSite> fault_sites;  // with record_fault_sites, in the order first reached
    std::size_t fault_sites_dropped = 0;      // sites past sim::Faults::kMaxSites
};

// Throws sim::WorldError or ScriptError for bad input, before anything runs.
SimRunResult RunOnWorld(const SimRunOptions& options);

}  // namespace wiz::autouser
