#pragma once
// std::filesystem paths from and to UTF-8 text.
#include <filesystem>
#include <string>

namespace wiz {

inline std::filesystem::path PathFromUtf8(const std::string& s) {
    return std::filesystem::path(std::u8string(s.begin(), s.end()));
}

inline std::string PathToUtf8(const std::filesystem::path& p) {
    std::u8string u = p.u8string();
    return std::string(u.begin(), u.end());
}

}  // namespace wiz
