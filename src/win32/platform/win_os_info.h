#pragma once
// The operating system as Windows reports it: version record, program path
// and command line, environment, file versions, WOW64 and the user's token.
#include "platform/os_info.h"

namespace wiz::win32 {

class WinOsInfo : public platform::OsInfo {
public:
    platform::OsVersion Version() override;
    std::string ProgramPath() override;
    // Parameter 0 is the program as the command line names it.
    std::vector<std::string> Parameters() override;
    bool GetEnv(const std::string& name, std::string* value) override;
    platform::WinError GetFileVersion(const std::string& path, platform::FileVersion* version) override;
    Wow64Answer IsWow64Process(bool* wow64) override;
    platform::WinError TokenGroups(std::vector<std::string>* sids) override;
    std::string SystemMessage(platform::WinError code) override;
};

}  // namespace wiz::win32
