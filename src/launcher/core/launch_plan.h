#pragma once
// What boxchooser does when the kit's zone is clicked, decided without
// Windows: the INI file beside the program names the installer to start
// (section "NetGear": "Install", a file name relative to the launcher's
// folder, and "Param", its command line). Paths are Windows paths in UTF-8;
// both '\' and '/' separate folders. The kit is one folder: an "Install"
// that leaves it (an absolute path, a drive, a UNC name, or ".." climbing
// above the launcher's folder) starts nothing.
#include <optional>
#include <string>
#include <string_view>

namespace wiz::launcher {

// The files the decision looks at.
class LauncherFiles {
public:
    virtual ~LauncherFiles() = default;
    // True for an existing file (a folder is not a file).
    virtual bool IsFile(const std::string& path) const = 0;
    // True for an existing folder.
    virtual bool IsFolder(const std::string& path) const = 0;
    // The whole text of the file (UTF-8), or nothing when it cannot be read.
    virtual std::optional<std::string> ReadText(const std::string& path) const = 0;
};

// The folder part of a path with its trailing separator ("C:\App\" of
// "C:\App\x.exe"); empty when the path has no folder.
std::string FolderOf(std::string_view path);

// The INI file of a program: same folder, the file name's extension replaced
// by ".ini" whatever its letter case ("BOXCHOOSER.EXE" -> "BOXCHOOSER.ini"),
// ".ini" added to a name without extension. Dots in folder names are left
// alone.
std::string IniPathFor(std::string_view program_path);

enum class KitOutcome {
    NoIniFile,  // nothing started
    NoProgram,  // the INI names no existing file (a folder included): nothing started
    Outside,    // "Install" leaves the launcher's folder: nothing started
    Start,      // open `program` with `parameters` in `working_folder`
};

struct KitPlan {
    KitOutcome outcome = KitOutcome::NoIniFile;
    std::string ini_path;
    std::string program;         // the launcher's folder + "Install"
    std::string parameters;      // "Param"
    std::string working_folder;  // the program's own folder
    std::string trace;           // the one trace line of the click
};

// Whether a relative path stays inside its folder: not absolute, no drive or
// stream colon, and no ".." climbing above the start ("a\..\b" stays).
bool StaysInsideFolder(std::string_view relative);

// The kit zone's click for the launcher at `launcher_path`. In every case
// the launcher ends afterwards.
KitPlan PlanKitClick(std::string_view launcher_path, const LauncherFiles& files);

}  // namespace wiz::launcher
