#pragma once
// The status page's bytes as text. The box sends code page 1252; a page that
// carries a byte-order mark says its own encoding (UTF-16 either order, or
// UTF-8) and is read in it. A NUL byte elsewhere means no text page at all.
#include <cstddef>
#include <optional>
#include <string>

namespace wiz::box {

struct PageText {
    std::optional<std::string> text;  // UTF-8; nothing for a page with a NUL byte
    std::string encoding;             // "CP1252", "UTF-16LE", "UTF-16BE" or "UTF-8"
    std::size_t nul_at = 0;           // where the NUL byte is, when there is no text
};

PageText DecodePage(const std::string& bytes);

}  // namespace wiz::box
