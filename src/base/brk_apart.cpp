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
    TextSearch search(BreakString);
    auto next = [&](std::size_t from) -> TextMatch {
        if (!CaseSensitive) return search.Find(BaseString, from);
        std::size_t at = BaseString.find(BreakString, from);
        return at == std::string::npos ? TextMatch{} : TextMatch{at, BreakString.size()};
    };
    std::size_t pos = 0;
    for (TextMatch hit = next(pos); hit.Found(); hit = next(pos)) {
        add(BaseString.substr(pos, hit.pos - pos));
        // A folded match may be shorter or longer than the separator itself.
        pos = hit.End();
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
