#pragma once
// What the program asks of the operating system about itself and the PC:
// the version record, its own path and command line, environment variables
// and file versions.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_error.h"

namespace wiz::platform {

enum class OsPlatform : std::uint32_t { Win32s = 0, Windows9x = 1, WindowsNT = 2 };

struct OsVersion {
    OsPlatform platform = OsPlatform::WindowsNT;
    std::uint32_t major = 5;
    std::uint32_t minor = 1;
    std::uint32_t build = 2600;
    std::string service_pack;  // "Service Pack 2"
};

struct FileVersion {
    std::uint16_t major = 0, minor = 0, release = 0, build = 0;
};

class OsInfo {
public:
    virtual ~OsInfo() = default;
    virtual OsVersion Version() = 0;
    // Full path of the program file ("C:\Program Files\Pellbox\wizconnect.exe").
    virtual std::string ProgramPath() = 0;
    // Parameter 0 is the program path, then the command-line parameters.
    virtual std::vector<std::string> Parameters() = 0;
    // False when the variable is not set.
    virtual bool GetEnv(const std::string& name, std::string* value) = 0;
    // The version resource of a file; an error when it has none.
    virtual WinError GetFileVersion(const std::string& path, FileVersion* version) = 0;

    // The 32-bit-on-64-bit test of the current process.
    enum class Wow64Answer { Absent, Failed, Raised, Answered };
    virtual Wow64Answer IsWow64Process(bool* wow64) = 0;
    // The group SIDs ("S-1-5-32-544") of the current thread's token, or of the
    // process token when the thread has none; an error when it cannot be read.
    virtual WinError TokenGroups(std::vector<std::string>* sids) = 0;
    // The system's message text for an error code (SysErrorMessage), without
    // its line end; empty when the system has none.
    virtual std::string SystemMessage(WinError code) = 0;
};

}  // namespace wiz::platform
