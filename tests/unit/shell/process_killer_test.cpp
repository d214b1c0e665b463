// The process killer: which processes a list ends, and its use at start-up.
#include <gtest/gtest.h>

#include "base/text.h"
#include "shell/process_serial_killer.h"
#include "support/sim_wizard.h"
#include "unit/shell/tracer_switch.h"

namespace wiz::test {
namespace {

constexpr const char* kProcesses = R"({"processes": [
    "C:\\Windows\\explorer.exe",
    "C:\\Vendor\\a.exe",
    "C:\\Vendor\\b.exe",
    "C:\\Vendor\\Copy\\B.EXE",
    "C:\\Vendor\\c.exe",
    {"path": "C:\\Vendor\\stuck.exe", "exit_code_unreadable": true},
    {"path": "C:\\Windows\\system.exe", "protected": true}
]})";

TEST(ProcessKiller, EndsEveryListedProcessAndCountsThem) {
    struct Case {
        const char* list;
        bool result;
        int count;
        const char* left;  // processes still running, by file name
    } cases[] = {
        {"a.exe;;c.exe", true, 2, "explorer.exe b.exe B.EXE stuck.exe system.exe"},
        {"b.exe", true, 2, "explorer.exe a.exe c.exe stuck.exe system.exe"},  // two copies, any case
        {" a.exe;c.exe ", true, 0, "explorer.exe a.exe b.exe B.EXE c.exe stuck.exe system.exe"},  // untrimmed
        {"A.EXE;stuck.exe;", false, 1, "explorer.exe b.exe B.EXE c.exe stuck.exe system.exe"},
        {"system.exe", true, 0, "explorer.exe a.exe b.exe B.EXE c.exe stuck.exe system.exe"},  // never seen
        {"", true, 0, "explorer.exe a.exe b.exe B.EXE c.exe stuck.exe system.exe"},
    };
    for (const Case& c : cases) {
        sim::SimPc pc;
        pc.LoadWorld(kProcesses);
        pc.Install();
        shell::TDM_ProcessSerialKiller killer;
        int count = -1;
        EXPECT_EQ(killer.KillList(c.list, count), c.result) << c.list;
        EXPECT_EQ(count, c.count) << c.list;
        std::string left;
        for (const sim::SimProcess& p : pc.processes.table) left += (left.empty() ? "" : " ") + ExtractFileName(p.path);
        EXPECT_EQ(left, c.left) << c.list;
        InstallPc(Pc{});
    }
}

TEST(ProcessKiller, NinetyFiveFamilyUsesTheSnapshot) {
    sim::SimPc pc;
    pc.LoadWorld(kProcesses);
    pc.processes.psapi = false;
    pc.Install();
    shell::TDM_ProcessSerialKiller killer;
    // The snapshot lists every process, the protected one included (it still cannot be ended).
    EXPECT_EQ(killer.Registry().size(), 7u);
    int count = 0;
    EXPECT_FALSE(killer.KillList("system.exe;a.exe", count));
    EXPECT_EQ(count, 1);
    InstallPc(Pc{});
}

TEST(ProcessKiller, EnumerationFailureIsRaised) {
    sim::SimPc pc;
    pc.faults.Add("Processes.EnumProcesses", platform::kErrorAccessDenied);
    pc.Install();
    try {
        shell::TDM_ProcessSerialKiller killer;
        ADD_FAILURE() << "no error raised";
    } catch (const shell::EProcessEnumeration& e) {
        EXPECT_STREQ(e.what(), "PSAPI.DLL not found! Are you sure you are running windows NT/Y2K ?");
    }
    InstallPc(Pc{});
}

std::string KillerWorld(const std::string& processes) { return R"({"processes": [)" + processes + "]}"; }

TEST(ProcessKiller, StartUpSweepsOnceThenEveryInterval) {
    struct Case {
        const char* interval;  // override, "" for the shipped 30
        std::uint32_t ms;
    } cases[] = {{"", 30000}, {"abc", 60000}, {"5", 5000}, {"-2", 60000}, {"9999999", 60000}};
    for (const Case& c : cases) {
        SimWizard w(KillerWorld(R"("C:\\Program Files\\Netgear\\WG111.exe")"));
        SwitchTracerOn(w, *c.interval ? std::string("SerialKiller_Interval_Sec=") + c.interval + "\n" : "");
        w.Start();
        EXPECT_TRUE(w.trace.Contains("Kill succeed! 1 Killed process")) << c.interval;
        EXPECT_EQ(w.pc.processes.CountNamed("WG111.exe"), 0);
        ASSERT_TRUE(w.main->Killer);
        EXPECT_EQ(w.main->Killer->Interval(), c.ms) << c.interval;
        EXPECT_TRUE(w.main->Killer->Active());
        // A utility started later lives until the next sweep.
        w.pc.processes.Start("C:\\Program Files\\Netgear\\wlancfg5.exe");
        w.Advance(c.ms - 1);
        EXPECT_EQ(w.pc.processes.CountNamed("wlancfg5.exe"), 1) << c.interval;
        w.Advance(1);
        EXPECT_EQ(w.pc.processes.CountNamed("wlancfg5.exe"), 0) << c.interval;
    }
}

TEST(ProcessKiller, SweepIntervalFromTheSetting) {
    struct Case {
        const char* seconds;
        std::uint32_t ms;
    } cases[] = {
        {"30", 30000},      {"1", 1000},
        {" 7", 7000},       {"0", 0},
        {"-0", 0},          {"-2", 60000},
        {"abc", 60000},     {"", 60000},
        {"3.5", 60000},     {"4294967", 4294967000u},
        {"4294968", 60000}, {"99999999999", 60000},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::SweepIntervalMs(c.seconds), c.ms) << '"' << c.seconds << '"';
}

TEST(ProcessKiller, ZeroIntervalSweepsOnlyAtStartUp) {
    for (const char* zero : {"0", "-0"}) {
        SimWizard w(KillerWorld(R"("C:\\Program Files\\Netgear\\WG111.exe")"));
        SwitchTracerOn(w, std::string("SerialKiller_Interval_Sec=") + zero + "\n");
        w.Start();
        EXPECT_TRUE(w.trace.Contains("Kill succeed! 1 Killed process")) << zero;
        EXPECT_EQ(w.pc.processes.CountNamed("WG111.exe"), 0) << zero;
        ASSERT_TRUE(w.main->Killer);
        EXPECT_EQ(w.main->Killer->Interval(), 0u) << zero;
        EXPECT_FALSE(w.main->Killer->Active()) << zero;
        // A utility started later is never swept away.
        w.pc.processes.Start("C:\\Program Files\\Netgear\\wlancfg5.exe");
        w.Advance(10 * 60 * 1000);
        EXPECT_EQ(w.pc.processes.CountNamed("wlancfg5.exe"), 1) << zero;
        EXPECT_EQ(w.ActivePage(), "Page_Welcome");
    }
}

TEST(ProcessKiller, StartUpWarnsWhenAProcessSurvives) {
    SimWizard w(KillerWorld(R"("C:\\U\\WLANUTL.exe", {"path": "C:\\U\\wlancfg.exe", "exit_code_unreadable": true})"));
    SwitchTracerOn(w);
    w.Start();
    EXPECT_TRUE(w.trace.Contains("Not all Kill succeed! Some process may be still here1 Killed Process"));
    EXPECT_EQ(w.pc.processes.CountNamed("wlancfg.exe"), 1);
    EXPECT_EQ(w.pc.processes.CountNamed("WLANUTL.exe"), 0);
}

}  // namespace
}  // namespace wiz::test
