/*
 * Keeps a table of running processes in memory and answers the process calls from it.
 * CreateProcess splits the command line, adds a table row and may give it an end time from the
 * behaviour stored for that file name. Time passes only when asked: Reap moves rows whose end has
 * come into the exited map, and the listing calls and HasExited run it first. HasExited then reads
 * the exit code from that map until CloseProcess drops it. The calls that return a WinError
 * consult the fault rules before they change the table or their outputs.
 */
#include "sim/sim_processes.h"

#include <algorithm>

#include "base/text.h"

namespace wiz::sim {

using namespace platform;

// With the clock at 2500, a row with ends_at 2500 ends and one with 2501 stays. A negative ends_at
// never ends by itself, and the sign test must come before the cast, which would turn -1 into a
// huge number. Without a clock nothing expires.
void SimProcesses::Reap() {
    if (!Clock) return;
    std::uint64_t now = Clock();
    for (auto it = table.begin(); it != table.end();) {
        if (it->ends_at >= 0 && static_cast<std::uint64_t>(it->ends_at) <= now) {
            exited_[it->pid] = it->exit_code;
            it = table.erase(it);
        } else {
            ++it;
        }
    }
}

const SimProcess* SimProcesses::Find(std::uint32_t pid) const {
    for (const SimProcess& p : table)
        if (p.pid == pid) return &p;
    return nullptr;
}

std::uint32_t SimProcesses::Start(const std::string& path, bool protected_process) {
    // Identifiers rise in steps of four from 1000, so the first process gets 1004 and none is
    // reused.
    next_pid_ += 4;
    table.push_back(SimProcess{next_pid_, path, protected_process, false});
    return next_pid_;
}

bool SimProcesses::Running(std::uint32_t pid) const { return Find(pid) != nullptr; }

int SimProcesses::CountNamed(const std::string& name) const {
    return static_cast<int>(std::count_if(
        table.begin(), table.end(), [&](const SimProcess& p) { return SameText(ExtractFileName(p.path), name); }));
}

WinError SimProcesses::EnumProcessIds(std::size_t capacity, std::vector<std::uint32_t>* ids) {
    Reap();
    if (WinError e = faults_.Check("Processes.EnumProcesses")) return e;
    ids->clear();
    for (const SimProcess& p : table) {
        // A full list is still a success: with five processes and a capacity of 3, the first three
        // identifiers come back, so a caller must treat a full list as possibly cut short.
        if (ids->size() >= capacity) break;
        ids->push_back(p.pid);
    }
    return kErrorSuccess;
}

WinError SimProcesses::QueryProcessImage(std::uint32_t pid, std::string* main_module, std::string* first_module_path) {
    // No Reap here, so a process past its end time can still be found until another call reaps it.
    const SimProcess* p = Find(pid);
    if (!p) return kErrorInvalidParameter;
    if (WinError e = faults_.Check("Processes.OpenProcess", p->path)) return e;
    if (p->protected_) return kErrorAccessDenied;
    *main_module = p->path;
    *first_module_path = p->path;
    return kErrorSuccess;
}

WinError SimProcesses::Snapshot(std::vector<ProcessInfo>* processes) {
    Reap();
    if (WinError e = faults_.Check("Processes.Snapshot")) return e;
    processes->clear();
    for (const SimProcess& p : table) processes->push_back(ProcessInfo{p.pid, ExtractFileName(p.path)});
    return kErrorSuccess;
}

WinError SimProcesses::TerminateWithExitCode(std::uint32_t pid) {
    auto it = std::find_if(table.begin(), table.end(), [&](const SimProcess& p) { return p.pid == pid; });
    if (it == table.end()) return kErrorInvalidParameter;
    if (WinError e = faults_.Check("Processes.TerminateProcess", it->path)) return e;
    if (it->protected_) return kErrorAccessDenied;
    if (it->exit_code_unreadable) return kErrorAccessDenied;
    // The copy outlives the erase, which destroys the row, so the handlers of OnTerminated get
    // valid data and already see the table without the process.
    SimProcess gone = *it;
    exited_[gone.pid] = 0x103;  // terminated with its "still active" exit code
    table.erase(it);
    if (OnTerminated) OnTerminated(gone);
    return kErrorSuccess;
}

namespace {

// The program of a command line: a quoted path, or everything up to the first space.
void SplitCommandLine(const std::string& cl, std::string* program, std::string* args) {
    std::string s = TrimLeft(cl);
    if (!s.empty() && s[0] == '"') {
        // The search starts at 1 to skip the opening quote. "C:\a b\c.exe" /x in quotes gives C:\a
        // b\c.exe and /x; with no closing quote the whole rest is the program and the arguments
        // are empty.
        std::size_t end = s.find('"', 1);
        *program = s.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        *args = end == std::string::npos ? std::string() : TrimLeft(s.substr(end + 1));
    } else {
        std::size_t sp = s.find(' ');
        *program = s.substr(0, sp);
        *args = sp == std::string::npos ? std::string() : TrimLeft(s.substr(sp + 1));
    }
}

}  // namespace

WinError SimProcesses::CreateProcess(const std::string& command_line, int show, const std::string& working_dir,
                                     std::uint32_t* pid) {
    SimStart start;
    start.command_line = command_line;
    SplitCommandLine(command_line, &start.program, &start.arguments);
    start.working_dir = working_dir;
    start.show = show;
    // Both refusals come before Start, so a failed call leaves no row, no entry in `started` and
    // *pid untouched.
    if (WinError e = faults_.Check("Processes.CreateProcess", command_line)) return e;
    if (ProgramExists && !ProgramExists(start.program)) return kErrorFileNotFound;
    *pid = Start(start.program);
    auto b = behaviours.find(LowerCase(ExtractFileName(start.program)));
    if (b != behaviours.end() && b->second.runs_ms >= 0 && Clock) {
        // Start has just appended the row, so back() is this process. Started at 500 with runs_ms
        // 2000, it ends at 2500.
        table.back().ends_at = static_cast<std::int64_t>(Clock()) + b->second.runs_ms;
        table.back().exit_code = b->second.exit_code;
    }
    started.push_back(start);
    if (OnStarted) OnStarted(start);
    return kErrorSuccess;
}

bool SimProcesses::HasExited(std::uint32_t pid, std::uint32_t* exit_code) {
    Reap();
    auto it = exited_.find(pid);
    // An identifier in neither the map nor the table counts as exited with code 0, which includes
    // one already closed. For a running process *exit_code is left alone.
    if (it == exited_.end()) return !Running(pid) ? (*exit_code = 0, true) : false;
    *exit_code = it->second;
    return true;
}

void SimProcesses::CloseProcess(std::uint32_t pid) { exited_.erase(pid); }

WinError SimProcesses::ShellOpen(const std::string& file, const std::string& parameters, int show) {
    SimStart start;
    start.command_line = file + (parameters.empty() ? "" : " " + parameters);
    start.program = file;
    start.arguments = parameters;
    start.show = show;
    start.shell_open = true;
    if (WinError e = faults_.Check("Processes.ShellOpen", file)) return e;
    // A target containing "://" is an address, not a file, so the existence check does not apply.
    // Opening adds to `started` but puts no row in the table.
    if (ProgramExists && !ProgramExists(file) && file.find("://") == std::string::npos) return kErrorFileNotFound;
    started.push_back(start);
    if (OnStarted) OnStarted(start);
    return kErrorSuccess;
}

}  // namespace wiz::sim
