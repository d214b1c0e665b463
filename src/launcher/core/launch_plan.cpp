#include "launcher/core/launch_plan.h"

#include <algorithm>

#include "launcher/core/ini_text.h"

namespace wiz::launcher {

namespace {

// Where the file name starts: after the last '\', '/' or drive colon.
std::size_t NameStart(std::string_view path) {
    std::size_t sep = path.find_last_of("\\/:");
    return sep == std::string_view::npos ? 0 : sep + 1;
}

}  // namespace

std::string FolderOf(std::string_view path) {
    return std::string(path.substr(0, NameStart(path)));
}

std::string IniPathFor(std::string_view program_path) {
    std::size_t name = NameStart(program_path);
    std::size_t dot = program_path.rfind('.');
    std::string_view stem = dot != std::string_view::npos && dot >= name ? program_path.substr(0, dot) : program_path;
    return std::string(stem) + ".ini";
}

bool StaysInsideFolder(std::string_view relative) {
    if (!relative.empty() && (relative[0] == '\\' || relative[0] == '/')) return false;  // rooted or UNC
    if (relative.find(':') != std::string_view::npos) return false;                      // drive or stream
    int depth = 0;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view name = relative.substr(start, end - start);
        // Windows drops a name's trailing dots and blanks: any name of dots
        // and blanks with two dots or more is taken as "..".
        const bool climbs =
            name.find_first_not_of(". ") == std::string_view::npos && std::count(name.begin(), name.end(), '.') >= 2;
        if (climbs) {
            if (--depth < 0) return false;
        } else if (name.find_first_not_of(". ") != std::string_view::npos) {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

KitPlan PlanKitClick(std::string_view launcher_path, const LauncherFiles& files) {
    KitPlan plan;
    plan.ini_path = IniPathFor(launcher_path);
    std::optional<std::string> ini;
    if (files.IsFile(plan.ini_path)) ini = files.ReadText(plan.ini_path);
    if (!ini) {
        plan.outcome = KitOutcome::NoIniFile;
        plan.trace = "INI File not Found : " + plan.ini_path;
        return plan;
    }
    const std::string install = IniValue(*ini, "NetGear", "Install");
    plan.parameters = IniValue(*ini, "NetGear", "Param");
    if (!StaysInsideFolder(install)) {
        plan.outcome = KitOutcome::Outside;
        plan.trace = "EXE File outside the launcher's folder : " + install;
        return plan;
    }
    plan.program = FolderOf(launcher_path) + install;
    if (!files.IsFile(plan.program)) {
        plan.outcome = KitOutcome::NoProgram;
        plan.trace =
            (files.IsFolder(plan.program) ? "EXE File is a folder : " : "EXE File not Found : ") + plan.program;
        return plan;
    }
    plan.outcome = KitOutcome::Start;
    plan.working_folder = FolderOf(plan.program);
    plan.trace = "Launch App : " + plan.program + " " + plan.parameters;
    return plan;
}

}  // namespace wiz::launcher
