#include "box_impl/split_pieces.h"

#include "base/text.h"

namespace wiz::box {

std::vector<std::string> SplitPieces(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    auto keep = [&pieces](std::string piece) {
        if (!Trim(piece).empty()) pieces.push_back(std::move(piece));
    };
    if (separator.empty()) {
        keep(text);
        return pieces;
    }
    // One pass over the text, whatever the separator (it may come from the
    // page itself); a folded match may be shorter or longer than the separator.
    TextSearch search(separator);
    std::size_t at = 0;
    for (TextMatch found = search.Find(text, at); found.Found(); found = search.Find(text, at)) {
        keep(text.substr(at, found.pos - at));
        at = found.End();
    }
    keep(text.substr(at));
    return pieces;
}

}  // namespace wiz::box
