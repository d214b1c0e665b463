#pragma once
// Files of the simulated PC. Windows paths are mapped onto real folders
// ("mounts"), so files beside the program are real files a test can write.
// Path components are matched without regard to case, as on Windows.
//
// A path is read as Windows reads it ("/" as "\", "." and ".." resolved,
// trailing dots and spaces of names dropped) before it is mapped, and no path
// reaches the real disk outside the folder of its mount: ".." above the root
// is refused (ERROR_PATH_NOT_FOUND), so are names Windows refuses (ERROR_INVALID_NAME),
// device names such as CON or COM1 and links that lead out of the mount's
// folder (ERROR_ACCESS_DENIED).
#include <functional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "platform/file_system.h"
#include "sim/faults.h"

namespace wiz::sim {

class SimFileSystem : public platform::FileSystem {
public:
    explicit SimFileSystem(Faults& faults) : faults_(faults) {}

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 8> kFaultCalls = {
        "Files.FileExists", "Files.DirectoryExists", "Files.ReadFile",      "Files.WriteFile",
        "Files.DeleteFile", "Files.CreateDirectory", "Files.OpenForAppend", "Files.Append",
    };

    // Maps a Windows folder ("C:\Program Files\Pellbox") onto a real folder.
    void Mount(const std::string& windows_folder, const std::string& real_folder);
    // The real path for a Windows path; empty when no mount covers it or the
    // path is refused.
    std::string RealPath(const std::string& windows_path) const;
    // The path as Windows reads it: "C:\a\..\b.txt" is "C:\b.txt". A drive
    // ("C:\"), a rooted path ("\dir") or a share ("\\server\share") starts it.
    // kErrorPathNotFound for a relative path or ".." above the root,
    // kErrorInvalidName for a name with characters Windows refuses.
    static platform::WinError CleanPath(const std::string& windows_path, std::string* clean);

    bool FileExists(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    platform::WinError ReadFile(const std::string& path, std::string* bytes) override;
    platform::WinError WriteFile(const std::string& path, const std::string& bytes) override;
    platform::WinError DeleteFile(const std::string& path) override;
    platform::WinError CreateDirectory(const std::string& path) override;
    platform::WinError OpenForAppend(const std::string& path, std::unique_ptr<platform::AppendFile>* file) override;

    Signal<const std::string& /*what*/, const std::string& /*path*/> OnChange;

private:
    struct MountPoint {
        std::string prefix;  // lower case, backslashes, no trailing separator
        std::string real;
    };
    // The real path (empty when no mount covers the path), or the refusal.
    platform::WinError Resolve(const std::string& windows_path, std::string* real) const;

    Faults& faults_;
    std::vector<MountPoint> mounts_;
};

}  // namespace wiz::sim
