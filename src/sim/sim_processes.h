#pragma once
// The simulated PC's process table.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/signal.h"
#include "platform/processes.h"
#include "sim/faults.h"

namespace wiz::sim {

struct SimProcess {
    std::uint32_t pid = 0;
    std::string path;         // full Windows path of the executable
    bool protected_ = false;  // cannot be opened (a system process)
    bool exit_code_unreadable = false;
    std::int64_t ends_at = -1;  // virtual ms when it ends by itself; -1 never
    std::uint32_t exit_code = 0;
};

// A program started by the system under test.
struct SimStart {
    std::string command_line;
    std::string program;    // the executable path as parsed from the command line
    std::string arguments;  // the rest of the command line
    std::string working_dir;
    int show = 0;
    bool shell_open = false;
};

// How a program behaves once started (from the world's "programs").
struct SimProgramBehaviour {
    std::int64_t runs_ms = -1;  // -1: until ended
    std::uint32_t exit_code = 0;
};

class SimProcesses : public platform::Processes {
public:
    explicit SimProcesses(Faults& faults) : faults_(faults) {}

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 6> kFaultCalls = {
        "Processes.EnumProcesses",    "Processes.OpenProcess",   "Processes.Snapshot",
        "Processes.TerminateProcess", "Processes.CreateProcess", "Processes.ShellOpen",
    };

    bool PsapiAvailable() override { return psapi; }
    platform::WinError EnumProcessIds(std::size_t capacity, std::vector<std::uint32_t>* ids) override;
    platform::WinError QueryProcessImage(std::uint32_t pid, std::string* main_module,
                                         std::string* first_module_path) override;
    platform::WinError Snapshot(std::vector<platform::ProcessInfo>* processes) override;
    platform::WinError TerminateWithExitCode(std::uint32_t pid) override;
    platform::WinError CreateProcess(const std::string& command_line, int show, const std::string& working_dir,
                                     std::uint32_t* pid) override;
    bool HasExited(std::uint32_t pid, std::uint32_t* exit_code) override;
    void CloseProcess(std::uint32_t pid) override;
    platform::WinError ShellOpen(const std::string& file, const std::string& parameters, int show) override;

    // The clock (virtual ms) and the check that a program file exists.
    std::function<std::uint64_t()> Clock;
    std::function<bool(const std::string&)> ProgramExists;
    std::map<std::string, SimProgramBehaviour> behaviours;  // by lower-case file name
    std::vector<SimStart> started;
    Signal<const SimStart&> OnStarted;

    // Adds a running process; returns its identifier.
    std::uint32_t Start(const std::string& path, bool protected_process = false);
    bool Running(std::uint32_t pid) const;
    // Number of running processes whose file name is `name` (case ignored).
    int CountNamed(const std::string& name) const;

    bool psapi = true;
    std::vector<SimProcess> table;
    Signal<const SimProcess&> OnTerminated;

private:
    const SimProcess* Find(std::uint32_t pid) const;
    void Reap();
    std::map<std::uint32_t, std::uint32_t> exited_;  // pid -> exit code, until closed
    Faults& faults_;
    std::uint32_t next_pid_ = 1000;
};

}  // namespace wiz::sim
