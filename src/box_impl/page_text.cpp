#include "box_impl/page_text.h"

#include "base/text.h"

namespace wiz::box {

PageText DecodePage(const std::string& bytes) {
    PageText page;
    const bool le = StartsWith(bytes, "\xFF\xFE"), be = StartsWith(bytes, "\xFE\xFF");
    if (le || be) {
        page.encoding = le ? "UTF-16LE" : "UTF-16BE";
        // A last odd byte is half a character: dropped.
        std::u16string units;
        units.reserve(bytes.size() / 2);
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            unsigned char first = static_cast<unsigned char>(bytes[i]),
                          second = static_cast<unsigned char>(bytes[i + 1]);
            units.push_back(static_cast<char16_t>(le ? first | (second << 8) : (first << 8) | second));
        }
        page.text = Utf16ToUtf8(units);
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
