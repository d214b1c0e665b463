// Every way out of a whole run on the built-in world ends through its
// documented status and removes the run's temporary drive folder: a time
// bound that passes while the program waits inside a handler, an error that
// escapes a handler (alone, inside a wait, or while the run is already
// ending on its bound), and a world that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "autouser/sim_run.h"
#include "platform/pc.h"
#include "sim/sim_pc.h"
#include "support/param_name.h"
#include "unit/scenario/road_runner.h"

namespace wiz::autouser {
namespace {

namespace fs = std::filesystem;

struct Exit {
    const char* name;
    std::uint64_t max_seconds;
    std::vector<std::string> arguments;
    const char* script;        // "" = the autopilot alone
    const char* throw_on;      // the event at whose first emission an observer's handler throws ("" = none)
    int status;                // kRunEnded, kRunStalled or kRunCrashed
    const char* reason;        // a part of the result's reason
    const char* last_kind;     // the transcript's last event
    bool when_ending = false;  // the handler throws only once the run is ending (its loop terminated)
};

void PrintTo(const Exit& e, std::ostream* os) { *os << e.name; }

class RunExits : public RunFixture, public ::testing::WithParamInterface<Exit> {};

TEST_P(RunExits, EndsThroughItsStatusAndLeavesNoDrive) {
    const Exit& e = GetParam();
    SimRunOptions o;
    o.world_text = sim::SimPc::DefaultWorldText();
    o.max_seconds = e.max_seconds;
    o.extra_arguments = e.arguments;
    o.script_text = e.script;
    std::string drive;
    bool thrown = false;
    o.on_event = [&](const Event& ev) {
        if (drive.empty())
            if (auto* files = dynamic_cast<sim::SimFileSystem*>(ThePc().files)) drive = files->RealPath("C:\\");
        if (!thrown && ev.kind == e.throw_on && (!e.when_ending || Loop().Terminated())) {
            thrown = true;
            throw std::runtime_error("a handler fails on " + ev.kind);
        }
    };
    SimRunResult r = RunOnWorld(o);
    const Transcript& t = r.transcript;
    EXPECT_EQ(r.status, e.status) << r.reason << "\n" << t.Dump();
    EXPECT_NE(r.reason.find(e.reason), std::string::npos) << r.reason;
    ASSERT_FALSE(t.Events().empty());
    EXPECT_EQ(t.Events().back().kind, e.last_kind) << t.Dump();
    if (*e.throw_on) {
        EXPECT_TRUE(thrown) << "the run never met " << e.throw_on;
    }
    ASSERT_FALSE(drive.empty());
    EXPECT_FALSE(fs::exists(drive)) << drive;
}

INSTANTIATE_TEST_SUITE_P(
    DefaultWorld, RunExits,
    ::testing::Values(
        Exit{"BoundPassesInsideTheScansWait", 5, {}, "", "", kRunStalled, "passed its bound of 5 s", "stalled"},
        Exit{"BoundPassesInsideTheConnectionsWait", 12, {}, "", "", kRunStalled, "passed its bound of 12 s", "stalled"},
        // Forced WEP refuses the world's WPA key with a message; the autopilot gives up with one open.
        Exit{"BoundPassesInsideAMessageOnTheKeyPage",
             30,
             {"-WEP", "-Test"},
             "",
             "",
             kRunStalled,
             "passed its bound of 30 s",
             "stalled"},
        // The program reports the error and goes on; the wait window it left open holds the autopilot back.
        Exit{
            "ErrorInAHandlerInsideAWait", 60, {}, "", "wait_shown", kRunStalled, "passed its bound of 60 s", "stalled"},
        Exit{"ErrorInAHandlerIsReportedAndTheRunGoesOn",
             3600,
             {},
             "",
             "user",
             kRunCrashed,
             "the program reported an unhandled error: Where: Message loop / Error: a handler fails on user",
             "end"},
        // In test mode the report is a message too; nobody answers it.
        Exit{"BoundPassesInsideTheErrorReport",
             60,
             {"-Test"},
             "when dialog shows containing \"inattendue\" do wait 600000\n",
             "wait_shown",
             kRunStalled,
             "passed its bound of 60 s",
             "stalled"},
        // The message closes as the run unwinds from its bound, and the handler
        // that hears of it fails: its error takes the place of the loop's.
        Exit{"ErrorInAHandlerWhileTheRunEndsOnItsBound",
             30,
             {"-WEP", "-Test"},
             "",
             "dialog_answered",
             kRunStalled,
             "passed its bound of 30 s",
             "stalled",
             true}),
    [](const auto& info) { return test::ParamName(info.param.name); });

using RunExitsOnBadWorlds = RunFixture;

TEST_F(RunExitsOnBadWorlds, WorldErrorAndNoDriveLeft) {
    for (const char* world : {R"({"kit": {"abc": "x"}})", R"({"os": {"build": 1e99}})",
                              R"({"faults": [{"call": "WiFi.Conect", "error": 5}]})"}) {
        std::string drive;
        {
            sim::SimPc pc;
            EXPECT_THROW(pc.LoadWorld(world), sim::WorldError) << world;
            drive = pc.DriveFolder();
        }
        if (!drive.empty()) {
            EXPECT_FALSE(fs::exists(drive)) << world;
        }
        SimRunOptions o;
        o.world_text = world;
        EXPECT_THROW(RunOnWorld(o), sim::WorldError) << world;
    }
}

}  // namespace
}  // namespace wiz::autouser
