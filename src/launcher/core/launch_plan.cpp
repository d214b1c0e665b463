#include "launcher/core/launch_plan.h"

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
    plan.program = FolderOf(launcher_path) + IniValue(*ini, "NetGear", "Install");
    plan.parameters = IniValue(*ini, "NetGear", "Param");
    if (!files.IsFile(plan.program)) {
        plan.outcome = KitOutcome::NoProgram;
        plan.trace = "EXE File not Found : " + plan.program;
        return plan;
    }
    plan.outcome = KitOutcome::Start;
    plan.working_folder = FolderOf(plan.program);
    plan.trace = "Launch App : " + plan.program + " " + plan.parameters;
    return plan;
}

}  // namespace wiz::launcher
