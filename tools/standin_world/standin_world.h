#pragma once
// What the stand-ins of closed components share: the world file named by an
// environment variable, read whole, and one line on standard error and to a
// debugger when something is wrong ("WiFiMan: ...").
#include <optional>
#include <string>

namespace wiz::standin {

// One line, prefixed with "<who>: ".
void Complain(const std::string& who, const std::string& line);

// The text of the world file the variable names, and its path in `path`.
// Without the variable or a readable file: nullopt, after a line saying so
// and ending with `consequence` ("no radio, every call fails").
std::optional<std::string> ReadWorld(const wchar_t* variable, const std::string& who, const std::string& consequence,
                                     std::string* path);

}  // namespace wiz::standin
