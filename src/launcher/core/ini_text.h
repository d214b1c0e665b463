#pragma once
// The INI reading the launcher needs: one value of one section of an INI
// text, as the Windows profile functions give it (section and key names
// without regard to ASCII case, the first section and the first key of that
// name win, blanks around names and values dropped, one pair of surrounding
// double quotes removed, lines starting with ';' are comments).
#include <string>
#include <string_view>

namespace wiz::launcher {

// The value of `key` in `section` of the INI text `ini` (UTF-8), or empty
// when the section or the key is missing.
std::string IniValue(std::string_view ini, std::string_view section, std::string_view key);

}  // namespace wiz::launcher
