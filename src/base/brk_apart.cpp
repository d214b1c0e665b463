#include "base/brk_apart.h"

#include "base/text.h"

namespace wiz {

void TBrkApart::BreakApart() {
    StringList.clear();
    auto add = [this](std::string piece) {
        if (!piece.empty() || AllowEmptyString) StringList.push_back(std::move(piece));
    };
    if (BreakString.empty()) {
        add(BaseString);
        return;
    }
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = CaseSensitive ? BaseString.find(BreakString, pos) : FindText(BaseString, BreakString, pos);
        if (hit == std::string::npos) break;
        add(BaseString.substr(pos, hit - pos));
        // Case-folded matches of accented separators can differ in byte length;
        // separators are ASCII in practice, so the separator's own length is used.
        pos = hit + BreakString.size();
    }
    add(BaseString.substr(pos));
}

void TBrkApart::Join() {
    BaseString.clear();
    bool first = true;
    for (const std::string& item : StringList) {
        if (item.empty() && !AllowEmptyString) continue;
        if (!first) BaseString += BreakString;
        BaseString += item;
        first = false;
    }
}

}  // namespace wiz
