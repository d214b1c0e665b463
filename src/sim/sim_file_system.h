#pragma once
// Files of the simulated PC. Windows paths are mapped onto real folders
// ("mounts"), so files beside the program are real files a test can write.
// Path components are matched without regard to case, as on Windows.
#include <functional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "sim/faults.h"

namespace wiz::sim {

class SimFileSystem : public platform::FileSystem {
public:
    explicit SimFileSystem(Faults& faults) : faults_(faults) {}

    // Maps a Windows folder ("C:\Program Files\Pellbox") onto a real folder.
    void Mount(const std::string& windows_folder, const std::string& real_folder);
    // The real path for a Windows path; empty when no mount covers it.
    std::string RealPath(const std::string& windows_path) const;

    bool FileExists(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    platform::WinError ReadFile(const std::string& path, std::string* bytes) override;
    platform::WinError WriteFile(const std::string& path, const std::string& bytes) override;
    platform::WinError DeleteFile(const std::string& path) override;
    platform::WinError CreateDirectory(const std::string& path) override;
    platform::WinError OpenForAppend(const std::string& path, std::unique_ptr<platform::AppendFile>* file) override;

    std::function<void(const std::string& what, const std::string& path)> OnChange;

private:
    struct MountPoint {
        std::string prefix;  // lower case, backslashes, no trailing separator
        std::string real;
    };
    Faults& faults_;
    std::vector<MountPoint> mounts_;
};

}  // namespace wiz::sim
