// Real processes under Wine: a helper program started, found by both
// enumerations, ended with its exit code, and waited for.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/text.h"
#include "shell/process_serial_killer.h"
#include "shell/tools.h"
#include "win32/platform/wide_text.h"
#include "win32/platform/windows_api.h"
#include "win_test_support.h"

namespace wiz::win32::test {
namespace {

using namespace platform;

constexpr std::uint32_t kStillActive = 259;

class WinProcessesTest : public WinPcTest {
protected:
    void TearDown() override {
        for (std::uint32_t pid : started_) {
            std::uint32_t code = 0;
            if (!pc.processes.HasExited(pid, &code)) pc.processes.TerminateWithExitCode(pid);
            pc.processes.CloseProcess(pid);
        }
        WinPcTest::TearDown();
    }
    std::string Child() const { return "\"" + ProgramFolder() + "\\wiz_test_child.exe\""; }
    // Starts a child that stays alive and waits until it runs: a process ended
    // before it has attached to its new console leaves Wine's console host behind.
    std::uint32_t StartWaitingChild() {
        std::string ready = scratch_ / ("ready" + std::to_string(++children_) + ".txt");
        std::uint32_t pid = 0;
        EXPECT_EQ(pc.processes.CreateProcess(Child() + " wait 30000 " + ready, kSwHide, "", &pid), kErrorSuccess);
        if (pid) started_.push_back(pid);
        EXPECT_TRUE(WaitFile(ready));
        return pid;
    }
    // Pumps the loop until the process ends (at most `ms`); its exit code.
    bool WaitExit(std::uint32_t pid, std::uint32_t* code, std::uint32_t ms = 5000) {
        for (std::uint32_t waited = 0; waited < ms; waited += 10) {
            if (pc.processes.HasExited(pid, code)) return true;
            pc.loop.PumpedWait(10);
        }
        return pc.processes.HasExited(pid, code);
    }
    // Pumps the loop until a child's file can be read (at most `ms`).
    bool WaitFile(const std::string& path, std::string* text = nullptr, std::uint32_t ms = 5000) {
        std::string bytes;
        WinError e = pc.files.ReadFile(path, &bytes);
        for (std::uint32_t waited = 0; waited < ms && e != kErrorSuccess; waited += 10) {
            pc.loop.PumpedWait(10);
            e = pc.files.ReadFile(path, &bytes);
        }
        if (text) *text = bytes;
        return e == kErrorSuccess;
    }
    ScratchFolder scratch_{"wiz_children"};
    int children_ = 0;
    std::vector<std::uint32_t> started_;
};

TEST_F(WinProcessesTest, StartedProgramIsFoundByBothEnumerationsAndEnded) {
    std::uint32_t pid = StartWaitingChild();
    ASSERT_NE(pid, 0u);
    std::uint32_t code = 0;
    EXPECT_FALSE(pc.processes.HasExited(pid, &code));

    ASSERT_TRUE(pc.processes.PsapiAvailable());
    std::vector<std::uint32_t> ids;
    ASSERT_EQ(pc.processes.EnumProcessIds(1000, &ids), kErrorSuccess);
    EXPECT_NE(std::find(ids.begin(), ids.end(), pid), ids.end());
    std::string main_module, first_module;
    ASSERT_EQ(pc.processes.QueryProcessImage(pid, &main_module, &first_module), kErrorSuccess);
    EXPECT_TRUE(SameText(ExtractFileName(main_module), "wiz_test_child.exe")) << main_module;
    EXPECT_TRUE(SameText(first_module, main_module)) << first_module;

    std::vector<ProcessInfo> snapshot;
    ASSERT_EQ(pc.processes.Snapshot(&snapshot), kErrorSuccess);
    auto it = std::find_if(snapshot.begin(), snapshot.end(), [&](const ProcessInfo& p) { return p.pid == pid; });
    ASSERT_NE(it, snapshot.end());
    EXPECT_TRUE(SameText(ExtractFileName(it->exe_file), "wiz_test_child.exe")) << it->exe_file;
    EXPECT_TRUE(shell::ProcessExists("WIZ_TEST_CHILD.EXE"));

    EXPECT_EQ(pc.processes.TerminateWithExitCode(pid), kErrorSuccess);
    ASSERT_TRUE(WaitExit(pid, &code));
    EXPECT_EQ(code, kStillActive);  // ended with the exit code it had while running
}

TEST_F(WinProcessesTest, EnumerationCapacityIsRespected) {
    std::vector<std::uint32_t> all, two;
    ASSERT_EQ(pc.processes.EnumProcessIds(1000, &all), kErrorSuccess);
    ASSERT_GT(all.size(), 2u);
    ASSERT_EQ(pc.processes.EnumProcessIds(2, &two), kErrorSuccess);
    EXPECT_EQ(two.size(), 2u);
}

TEST_F(WinProcessesTest, ProcessKillerEndsBothCopiesOfAListedProgram) {
    std::uint32_t a = StartWaitingChild();
    std::uint32_t b = StartWaitingChild();
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    shell::TDM_ProcessSerialKiller killer;
    int count = 0;
    EXPECT_TRUE(killer.KillList("nothing.exe;;WIZ_TEST_CHILD.exe;", count));
    EXPECT_EQ(count, 2);
    std::uint32_t code = 0;
    EXPECT_TRUE(WaitExit(a, &code));
    EXPECT_TRUE(WaitExit(b, &code));
    for (const shell::TProcess& p : killer.Registry()) EXPECT_NE(p.ProcessID, a);
}

TEST_F(WinProcessesTest, RunAndWaitGivesTheExitCode) {
    EXPECT_EQ(shell::RunAndWait(Child() + " exit 7", kSwHide), 7);
    EXPECT_EQ(shell::RunAndWait("\"" + ProgramFolder() + "\\absent.exe\"", kSwHide), -1);
}

TEST_F(WinProcessesTest, FailuresKeepTheirWindowsCodes) {
    std::uint32_t pid = 0;
    EXPECT_EQ(pc.processes.CreateProcess("\"" + ProgramFolder() + "\\absent.exe\" x", kSwHide, "", &pid),
              kErrorFileNotFound);
    EXPECT_EQ(pc.processes.ShellOpen(ProgramFolder() + "\\absent.exe", "", kSwHide), kErrorFileNotFound);
    // 0xFFFFFFF0 is not a process of this system.
    EXPECT_EQ(pc.processes.TerminateWithExitCode(0xFFFFFFF0u), kErrorInvalidParameter);
    std::string main_module, first_module;
    EXPECT_EQ(pc.processes.QueryProcessImage(0xFFFFFFF0u, &main_module, &first_module), kErrorInvalidParameter);
}

// A child started elsewhere with a security descriptor that lets nobody
// query it: only waiting on it is allowed here.
struct GuardedChild {
    explicit GuardedChild(const std::string& command_line) {
        SECURITY_DESCRIPTOR sd;
        InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
        ACL empty;
        InitializeAcl(&empty, sizeof(empty), ACL_REVISION);
        SetSecurityDescriptorDacl(&sd, TRUE, &empty, FALSE);
        SECURITY_ATTRIBUTES sa = {sizeof(sa), &sd, FALSE};
        std::wstring cl = Wide(command_line);
        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        if (!CreateProcessW(nullptr, cl.data(), &sa, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr, nullptr, &si, &pi))
            pi = {};
        if (pi.hThread) CloseHandle(pi.hThread);
    }
    ~GuardedChild() {
        if (!pi.hProcess) return;
        TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, 5000);
        CloseHandle(pi.hProcess);
    }
    PROCESS_INFORMATION pi = {};
};

TEST_F(WinProcessesTest, ProcessThatCannotBeQueriedHasNotEndedUntilItEnds) {
    std::string ready = scratch_ / "guarded.txt";
    GuardedChild child(Child() + " wait 30000 " + ready);
    ASSERT_NE(child.pi.hProcess, nullptr);
    ASSERT_TRUE(WaitFile(ready));
    HANDLE probe = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, child.pi.dwProcessId);
    EXPECT_EQ(probe, nullptr) << "the child can be queried: this test shows nothing";
    if (probe) CloseHandle(probe);

    std::uint32_t code = 99;
    EXPECT_FALSE(pc.processes.HasExited(child.pi.dwProcessId, &code));
    TerminateProcess(child.pi.hProcess, 7);
    ASSERT_EQ(WaitForSingleObject(child.pi.hProcess, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(pc.processes.HasExited(child.pi.dwProcessId, &code));
    EXPECT_EQ(code, 0u);  // not readable
    // Gone altogether, and a process that never was: both ended, with 0.
    std::uint32_t pid = child.pi.dwProcessId;
    CloseHandle(child.pi.hProcess);
    child.pi.hProcess = nullptr;
    for (std::uint32_t gone : {pid, 0xFFFFFFF0u}) {
        code = 99;
        EXPECT_TRUE(pc.processes.HasExited(gone, &code)) << gone;
        EXPECT_EQ(code, 0u);
    }
}

TEST_F(WinProcessesTest, ProgramInAFolderWithSpacesStartsWhole) {
    ScratchFolder folder("wiz dossier é");
    std::string copy = folder / "wiz_test_child.exe";
    std::string bytes;
    ASSERT_EQ(pc.files.ReadFile(ProgramFolder() + "\\wiz_test_child.exe", &bytes), kErrorSuccess);
    ASSERT_EQ(pc.files.WriteFile(copy, bytes), kErrorSuccess);

    ScratchFolder out("wiz_out");
    std::string marker = out / "started.txt";
    ASSERT_TRUE(shell::RunProgram(copy, "  touch " + marker + "  "));
    // The child saw its two parameters, the surrounding blanks trimmed.
    std::string text;
    ASSERT_TRUE(WaitFile(marker, &text));
    EXPECT_EQ(ReplaceText(text, "\r", ""), "touch\n" + marker + "\n");
    // The copy can be removed once the child has ended.
    for (int i = 0; i < 500 && pc.files.DeleteFile(copy) != kErrorSuccess; ++i) pc.loop.PumpedWait(10);
}

TEST_F(WinProcessesTest, ShellOpenStartsAProgramWithItsParameters) {
    ScratchFolder out("wiz_shell");
    std::string marker = out / "opened.txt";
    ASSERT_EQ(pc.processes.ShellOpen(ProgramFolder() + "\\wiz_test_child.exe", "touch " + marker, kSwHide),
              kErrorSuccess);
    EXPECT_TRUE(WaitFile(marker));
}

}  // namespace
}  // namespace wiz::win32::test
