#pragma once
// Splits a text at a separator into a list, and joins a list back.
#include <string>
#include <vector>

namespace wiz {

class TBrkApart {
public:
    bool AllowEmptyString = false;
    std::string BreakString;  // the separator
    std::string BaseString;
    bool CaseSensitive = false;
    std::vector<std::string> StringList;

    // Fills StringList from BaseString.
    void BreakApart();
    // Rebuilds BaseString from StringList.
    void Join();
};

}  // namespace wiz
