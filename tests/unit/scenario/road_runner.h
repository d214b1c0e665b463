#pragma once
// Runs one road of a road table: the wizard on a world (patched for the row)
// with the automatic user, in virtual time, on a session of its own, the box
// status reader replaced when the row brings one; then what the pages of the
// run must show. RunFixture is the fixture of the tests that run the program,
// TracedRun the one that also keeps the run's trace lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "autouser/sim_run.h"
#include "base/secrets.h"
#include "base/trace.h"
#include "box/box_status_reader.h"

namespace wiz::autouser {

struct RoadRun {
    std::string world_text;
    std::string patch;  // JSON merged into the world ("" = none)
    std::string script;
    std::vector<std::string> arguments;
    std::unique_ptr<box::BoxStatusReader> box;  // stands in for the program's reader (none: the world's box)
    std::function<void()> prepare;              // puts more stand-ins in the run's session
    std::function<void(const Event&)> on_event;
    std::vector<sim::FaultRule> fault_rules;  // added after the world's
    bool record_fault_sites = false;
    std::uint64_t max_seconds = 3600;  // bound of virtual time
};

// A file of examples/ (a world, a script), whole.
inline std::string ReadExample(const std::string& relative) {
    std::ifstream in(std::string(WIZ_SOURCE_DIR) + "/examples/" + relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The trace kit, so that the program's trace log is on.
inline constexpr const char* kTraceKit = R"({
    "registry": { "HKLM\\Software\\Pellbox\\Trace": { "DispatcherPath": "C:\\Trace\\dispatcher.exe" } },
    "files": { "C:\\Trace\\dispatcher.exe": "MZ" } })";

// Each run has its own session; the trace switch and the secrets are the
// process's: off and none before and after each test.
class RunFixture : public ::testing::Test {
protected:
    RunFixture() { ProcessTraceOff(); }
    ~RunFixture() override { ProcessTraceOff(); }
    static void ProcessTraceOff() {
        Secrets::Clear();
        TraceLog::SetEnabled(false);
    }
};

// Runs keep their trace lines here.
class TracedRun : public RunFixture {
protected:
    TracedRun() { TraceLog::AddSink(&trace_); }
    ~TracedRun() override { TraceLog::RemoveSink(&trace_); }
    MemoryTraceSink trace_;
};

// Some trace line holds the text.
inline bool Traced(const MemoryTraceSink& sink, const std::string& text) {
    return std::any_of(sink.lines.begin(), sink.lines.end(),
                       [&](const TraceLine& l) { return l.text.find(text) != std::string::npos; });
}

inline SimRunResult RunRoad(RoadRun run) {
    SimRunOptions o;
    o.world_text = std::move(run.world_text);
    if (!run.patch.empty()) {
        nlohmann::json world = nlohmann::json::parse(o.world_text, nullptr, true, true);
        world.merge_patch(nlohmann::json::parse(run.patch));
        o.world_text = world.dump();
    }
    o.prepare = [&run] {
        if (run.box) box::BoxStatusReaderSlot().Put(std::move(run.box));
        if (run.prepare) run.prepare();
    };
    o.script_text = std::move(run.script);
    o.extra_arguments = std::move(run.arguments);
    o.on_event = std::move(run.on_event);
    o.fault_rules = std::move(run.fault_rules);
    o.record_fault_sites = run.record_fault_sites;
    o.max_seconds = run.max_seconds;
    return RunOnWorld(o);
}

// The pages of `in_order` came in that order (others may come between) and
// none of `never` came.
inline void ExpectPages(const Transcript& t, const std::vector<std::string>& in_order,
                        const std::vector<std::string>& never) {
    std::vector<std::string> pages = t.PageSequence();
    std::size_t at = 0;
    for (const std::string& p : pages)
        if (at < in_order.size() && p == in_order[at]) ++at;
    EXPECT_EQ(at, in_order.size()) << "missing or out of order: " << (at < in_order.size() ? in_order[at] : "") << "\n"
                                   << t.Dump();
    for (const std::string& p : never) EXPECT_EQ(std::count(pages.begin(), pages.end(), p), 0) << p << "\n" << t.Dump();
}

}  // namespace wiz::autouser
