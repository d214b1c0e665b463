#include "box_impl/page_text.h"

#include <utility>

#include "base/text.h"

namespace wiz::box {

PageText DecodePage(const std::string& bytes) {
    PageText page;
    if (std::optional<std::string> text = Utf16WithBomToUtf8(bytes)) {
        page.encoding = StartsWith(bytes, "\xFF\xFE") ? "UTF-16LE" : "UTF-16BE";
        page.text = std::move(*text);
        return page;
    }
    if (std::size_t nul = bytes.find('\0'); nul != std::string::npos) {
        page.encoding = "CP1252";
        page.nul_at = nul;
        return page;
    }
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        page.encoding = "UTF-8";
        page.text = bytes.substr(3);
        return page;
    }
    page.encoding = "CP1252";
    page.text = Cp1252ToUtf8(bytes);
    return page;
}

}  // namespace wiz::box
