#pragma once
// A test name from a case's description: letters and digits kept, anything
// else an underscore (GoogleTest takes no other characters).
#include <cctype>
#include <string>

namespace wiz::test {

inline std::string ParamName(std::string what) {
    for (char& ch : what)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return what;
}

}  // namespace wiz::test
