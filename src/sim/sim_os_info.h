#pragma once
// The simulated PC's operating system: version record, program path and
// command line, environment, file versions.
#include <map>
#include <string>
#include <vector>

#include "platform/os_info.h"
#include "sim/faults.h"

namespace wiz::sim {

class SimOsInfo : public platform::OsInfo {
public:
    explicit SimOsInfo(Faults& faults) : faults_(faults) {}

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 4> kFaultCalls = {
        "Os.GetEnv",
        "Os.GetFileVersion",
        "Os.IsWow64Process",
        "Os.TokenGroups",
    };

    platform::OsVersion Version() override { return version; }
    std::string ProgramPath() override { return program_path; }
    std::vector<std::string> Parameters() override;
    bool GetEnv(const std::string& name, std::string* value) override;
    platform::WinError GetFileVersion(const std::string& path, platform::FileVersion* v) override;
    Wow64Answer IsWow64Process(bool* wow64) override;
    platform::WinError TokenGroups(std::vector<std::string>* sids) override;
    // "Erreur système N." unless `messages` holds the code.
    std::string SystemMessage(platform::WinError code) override;

    platform::OsVersion version;
    std::string program_path = "C:\\Program Files\\Pellbox\\wizconnect.exe";
    std::vector<std::string> arguments;                          // parameters 1..n
    std::map<std::string, std::string> environment;              // names compared without case
    std::map<std::string, platform::FileVersion> file_versions;  // by lower-case path
    Wow64Answer wow64_answer = Wow64Answer::Answered;
    bool wow64 = false;
    std::vector<std::string> token_groups{"S-1-1-0", "S-1-5-32-544", "S-1-5-32-545"};
    std::map<platform::WinError, std::string> messages;

private:
    Faults& faults_;
};

}  // namespace wiz::sim
