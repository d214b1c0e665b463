// The trace log: what switches it on, where its file goes, how it is written.
#include <gtest/gtest.h>

#include "app/init_app.h"
#include "base/text.h"
#include "shell/app_data.h"
#include "support/sim_wizard.h"
#include "unit/shell/tracer_switch.h"

namespace wiz::test {
namespace {

constexpr const char* kLog = "C:\\Program Files\\Pellbox\\wizconnect-trace.log";

std::string ReadFile(SimWizard& w, const std::string& path) {
    std::string bytes;
    EXPECT_EQ(w.pc.files.ReadFile(path, &bytes), platform::kErrorSuccess) << path;
    return bytes;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TraceLog, LinesGoToTheProgramsOwnFileNeverToTheKitsFile) {
    SimWizard w;
    SwitchTracerOn(w);
    w.Start();
    w.Advance(500);
    ASSERT_EQ(w.ActivePage(), "Page_Welcome");
    EXPECT_EQ(app::TraceLogPath(), kLog);
    EXPECT_EQ(w.main->TraceLogFile(), kLog);
    std::string log = ReadFile(w, kLog);
    for (const char* line : {
             "[Main]       Tracer Activé, dispatcher is \"C:\\Program Files\\Pellbox\\Trace\\TraceDispatcher.exe\"\r\n",
             "[Main]       Trace log file = C:\\Program Files\\Pellbox\\wizconnect-trace.log\r\n",
             "[Main] enter InitApp - IsWOW64\r\n[Main] exit  InitApp - IsWOW64\r\n",
             "[Main] enter InitApp - LoadGraph\r\n",
             "[Main] exit  InitApp - LoadGraph\r\n",
             "[Main]       Current User = Admin\r\n",
         })
        EXPECT_TRUE(Has(log, line)) << line << "\n" << log;
    // Nothing before the switch: the log starts with the switch itself.
    EXPECT_TRUE(StartsWith(log, "[Main]       Tracer Activé")) << log;
    EXPECT_EQ(ReadFile(w, kTraceKitFile), kTraceKitBytes);
}

TEST(TraceLog, FileIsOpenedOnceAndKeptOpen) {
    SimWizard w;
    SwitchTracerOn(w);
    w.Start();
    // Opening the file fails from now on: the lines still arrive through the open file.
    w.pc.faults.Add("Files.OpenForAppend", platform::kErrorAccessDenied);
    w.Advance(500);
    w.main->CSGO.Send("Ligne après l'ouverture");
    std::string log = ReadFile(w, kLog);
    EXPECT_TRUE(Has(log, "[Main]       Ligne après l'ouverture\r\n")) << log;
    EXPECT_TRUE(Has(log, "[Main] enter InitApp - LoadGraph\r\n")) << log;
}

TEST(TraceLog, SwitchedOnByActiveTracerOrTestModeWithTheKitInstalled) {
    struct Case {
        const char* active_tracer;  // override of "Active_Tracer", nullptr: the shipped "No"
        const char* parameter;      // command-line parameter, "" for none
        const char* kit;            // "DispatcherPath", nullptr: kit not installed
        bool on;
    } cases[] = {
        {"yes", "", kTraceKitFile, true},
        {"YES", "", kTraceKitFile, true},
        {"True", "", kTraceKitFile, true},
        {"1", "", kTraceKitFile, false},
        {nullptr, "", kTraceKitFile, false},
        {nullptr, "-t", kTraceKitFile, true},
        {nullptr, "-Test", kTraceKitFile, true},
        {"yes", "", "C:\\Program Files\\Pellbox\\Trace\\Absent.exe", false},
        {"yes", "", nullptr, false},
        {nullptr, "-t", nullptr, false},
    };
    for (const Case& c : cases) {
        std::string label = std::string(c.active_tracer ? c.active_tracer : "(shipped)") + " " + c.parameter + " " +
                            (c.kit ? c.kit : "(no kit)");
        SimWizard w(*c.parameter ? std::string(R"({"program": {"parameters": [")") + c.parameter + R"("]}})" : "{}");
        if (c.kit) InstallTraceKit(w, c.kit);
        if (c.active_tracer)
            w.pc.files.WriteFile("C:\\Program Files\\Pellbox\\wizconnect.sil",
                                 std::string("[TFormWZ]\nActive_Tracer=") + c.active_tracer + "\n");
        w.Start();
        EXPECT_EQ(w.pc.files.FileExists(kLog), c.on) << label;
        EXPECT_EQ(w.main->TraceLogFile(), c.on ? kLog : "") << label;
        EXPECT_EQ(w.main->CSGO.Enabled(), c.on) << label;
        EXPECT_EQ(TraceLog::Enabled(), true) << label;  // the test's own sink stays on
    }
}

TEST(TraceLog, FileThatCannotBeOpenedLeavesTheOtherSinks) {
    SimWizard w;
    SwitchTracerOn(w);
    w.pc.faults.Add("Files.OpenForAppend", platform::kErrorAccessDenied, "wizconnect-trace.log");
    w.Start();
    EXPECT_FALSE(w.pc.files.FileExists(kLog));
    EXPECT_EQ(w.main->TraceLogFile(), "");
    EXPECT_TRUE(w.trace.Contains("Cannot open the trace log file " + std::string(kLog) + " : error 5"));
    EXPECT_TRUE(w.trace.Contains("Current User = Admin"));
}

TEST(TraceLog, WriteFailureGivesTheFileUp) {
    SimWizard w;
    SwitchTracerOn(w);
    w.Start();
    w.pc.faults.Add("Files.Append", platform::kErrorWriteFault, "", 1);
    w.main->CSGO.Send("Perdue");
    w.main->CSGO.Send("Après");
    std::string log = ReadFile(w, kLog);
    EXPECT_FALSE(Has(log, "Perdue"));
    EXPECT_FALSE(Has(log, "Après"));  // one failed call, not one per line
    EXPECT_TRUE(w.trace.Contains("Après"));
}

TEST(TraceLog, ProgramNameGivesTheFileName) {
    struct Case {
        const char* program;
        const char* log;
    } cases[] = {
        {"C:\\Program Files\\Pellbox\\WIZCONNECT.EXE", "C:\\Program Files\\Pellbox\\WIZCONNECT-trace.log"},
        {"C:\\Program Files\\Pellbox\\Réseau\\assistant.exe",
         "C:\\Program Files\\Pellbox\\Réseau\\assistant-trace.log"},
        {"C:\\Outils\\wizconnect", "C:\\Outils\\wizconnect-trace.log"},
    };
    for (const Case& c : cases) {
        SimWizard w(std::string(R"({"program": {"path": ")") + ReplaceText(c.program, "\\", "\\\\") + R"("}})");
        EXPECT_EQ(app::TraceLogPath(), c.log);
    }
}

}  // namespace
}  // namespace wiz::test
