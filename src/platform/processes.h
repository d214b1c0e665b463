#pragma once
// Running processes: enumeration (the NT way through the process status
// functions, or the tool-help snapshot on 95/98/Me) and termination.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_error.h"

namespace wiz::platform {

struct ProcessInfo {
    std::uint32_t pid = 0;
    std::string exe_file;  // file name of the executable, as the snapshot gives it
};

class Processes {
public:
    virtual ~Processes() = default;
    // True when the process status library (PSAPI.dll) can be loaded.
    virtual bool PsapiAvailable() = 0;
    // Process identifiers, at most `capacity` of them.
    virtual WinError EnumProcessIds(std::size_t capacity, std::vector<std::uint32_t>* ids) = 0;
    // Opens the process for query and memory read and reads the file name of its
    // main module and the full file name of its first module.
    virtual WinError QueryProcessImage(std::uint32_t pid, std::string* main_module, std::string* first_module_path) = 0;
    // The tool-help snapshot of all processes.
    virtual WinError Snapshot(std::vector<ProcessInfo>* processes) = 0;
    // Opens the process to terminate and query it, reads its exit code and
    // terminates it with that code.
    virtual WinError TerminateWithExitCode(std::uint32_t pid) = 0;

    // Starts a program from a command line (own console, normal priority),
    // shown as `show` asks (the system's SW_ numbers); `working_dir` empty
    // means the caller's. The process stays referenced until CloseProcess.
    virtual WinError CreateProcess(const std::string& command_line, int show, const std::string& working_dir,
                                   std::uint32_t* pid) = 0;
    // True once the process has ended; its exit code then.
    virtual bool HasExited(std::uint32_t pid, std::uint32_t* exit_code) = 0;
    virtual void CloseProcess(std::uint32_t pid) = 0;
    // Asks the shell to "open" a file (a program with parameters, a document).
    virtual WinError ShellOpen(const std::string& file, const std::string& parameters, int show) = 0;
};

inline constexpr int kSwShowNormal = 1;
inline constexpr int kSwHide = 0;

}  // namespace wiz::platform
