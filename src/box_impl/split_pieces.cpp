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
    std::size_t at = 0;
    for (;;) {
        std::size_t found = FindText(text, separator, at);
        if (found == std::string::npos) break;
        keep(text.substr(at, found - at));
        at = found + separator.size();
    }
    keep(text.substr(at));
    return pieces;
}

}  // namespace wiz::box
