#pragma once
// The status page reader's splitting routine.
#include <string>
#include <vector>

namespace wiz::box {

// Cuts `text` at every occurrence of `separator` (compared without regard to
// case) and keeps each piece, untrimmed, whose trimmed text is not empty. An
// empty separator keeps the whole text as one piece.
std::vector<std::string> SplitPieces(const std::string& text, const std::string& separator);

}  // namespace wiz::box
