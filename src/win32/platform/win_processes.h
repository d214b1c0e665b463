#pragma once
// Processes through the process status library (loaded at run time, as it
// is absent from 95/98/Me), the tool-help snapshot, CreateProcess and the
// shell. Started processes keep their handle until CloseProcess.
#include <map>

#include "platform/processes.h"

namespace wiz::win32 {

class WinProcesses : public platform::Processes {
public:
    WinProcesses() = default;
    ~WinProcesses() override;
    WinProcesses(const WinProcesses&) = delete;
    WinProcesses& operator=(const WinProcesses&) = delete;

    bool PsapiAvailable() override;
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

private:
    struct Psapi;
    // Loads PSAPI.dll once; null when it or one of its functions is missing.
    const Psapi* LoadPsapi();

    Psapi* psapi_ = nullptr;
    bool psapi_tried_ = false;
    std::map<std::uint32_t, void*> started_;  // pid -> process handle
};

}  // namespace wiz::win32
