// The launcher's INI file beside boxchooser.exe: any text, the value read is
// a piece of the file, without blanks around it, and the click's plan names
// a program in the launcher's folder only when the file names one that stays
// inside it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "fuzz_check.h"
#include "launcher/core/ini_text.h"
#include "launcher/core/launch_plan.h"

using namespace wiz::launcher;

namespace {

constexpr const char* kLauncher = "C:\\Kit\\boxchooser.exe";

// The INI file is the input; every other path is a file.
class Files : public LauncherFiles {
public:
    explicit Files(std::string ini) : ini_(std::move(ini)) {}
    bool IsFile(const std::string& path) const override { return !path.empty() && path.back() != '\\'; }
    bool IsFolder(const std::string& path) const override { return !IsFile(path); }
    std::optional<std::string> ReadText(const std::string& path) const override {
        if (path == "C:\\Kit\\boxchooser.ini") return ini_;
        return std::nullopt;
    }

private:
    std::string ini_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string ini(reinterpret_cast<const char*>(data), size);
    for (auto [section, key] : {std::pair{"NetGear", "Install"}, std::pair{"NetGear", "Param"}, std::pair{"", ""}}) {
        const std::string value = IniValue(ini, section, key);
        FUZZ_CHECK(value.size() <= size);
        if (!value.empty()) FUZZ_CHECK(ini.find(value) != std::string::npos);
    }
    const KitPlan plan = PlanKitClick(kLauncher, Files(ini));
    FUZZ_CHECK(plan.ini_path == "C:\\Kit\\boxchooser.ini");
    if (plan.outcome == KitOutcome::Start) {
        FUZZ_CHECK(plan.program.rfind("C:\\Kit\\", 0) == 0);
        FUZZ_CHECK(plan.parameters == IniValue(ini, "NetGear", "Param"));
        FUZZ_CHECK(StaysInsideFolder(IniValue(ini, "NetGear", "Install")));
    }
    FUZZ_CHECK(plan.trace.find('\n') == std::string::npos);
    return 0;
}
