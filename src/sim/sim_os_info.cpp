/*
 * Answers the program's questions about the operating system from plain fields that a world can
 * set. The calls that can be made to fail ask the fault rules first, so a fault wins over the
 * stored data and leaves the caller's output untouched.
 */
#include "sim/sim_os_info.h"

#include "base/text.h"

namespace wiz::sim {

std::vector<std::string> SimOsInfo::Parameters() {
    std::vector<std::string> p{program_path};
    p.insert(p.end(), arguments.begin(), arguments.end());
    return p;
}

bool SimOsInfo::GetEnv(const std::string& name, std::string* value) {
    // A fault looks the same to the caller as a variable that is not set.
    if (faults_.Check("Os.GetEnv", name)) return false;
    for (auto& [k, v] : environment) {
        if (SameText(k, name)) {
            *value = v;
            return true;
        }
    }
    return false;
}

platform::WinError SimOsInfo::GetFileVersion(const std::string& path, platform::FileVersion* v) {
    if (platform::WinError e = faults_.Check("Os.GetFileVersion", path)) return e;
    // Entries must be stored under the lower-case path, or this lookup misses them.
    auto it = file_versions.find(LowerCase(path));
    if (it == file_versions.end()) return platform::kErrorResourceTypeNotFound;
    *v = it->second;
    return platform::kErrorSuccess;
}

SimOsInfo::Wow64Answer SimOsInfo::IsWow64Process(bool* result) {
    if (faults_.Check("Os.IsWow64Process")) return Wow64Answer::Failed;
    // The flag is written for a real answer only, so callers must check the returned value before
    // they read it.
    if (wow64_answer == Wow64Answer::Answered) *result = wow64;
    return wow64_answer;
}

platform::WinError SimOsInfo::TokenGroups(std::vector<std::string>* sids) {
    if (platform::WinError e = faults_.Check("Os.TokenGroups")) return e;
    *sids = token_groups;
    return platform::kErrorSuccess;
}

std::string SimOsInfo::SystemMessage(platform::WinError code) {
    auto it = messages.find(code);
    if (it != messages.end()) return it->second;
    return "Erreur système " + std::to_string(code) + ".";
}

}  // namespace wiz::sim
