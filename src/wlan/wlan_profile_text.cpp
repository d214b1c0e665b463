#include "wlan/wlan_profile_text.h"

#include <algorithm>

#include "base/text.h"

namespace wiz::wlan {

namespace {

// The text between `open` and the first of the closing tags after it.
bool Between(const std::string& text, const std::string& open, const std::string& close,
             const std::string& spaced_close, std::string* inside) {
    std::size_t begin = text.find(open);
    if (begin == std::string::npos) return false;
    begin += open.size();
    std::size_t end = std::min(text.find(close, begin), text.find(spaced_close, begin));
    if (end == std::string::npos) return false;
    *inside = text.substr(begin, end - begin);
    return true;
}

}  // namespace

std::string ProfileDocumentSSID(const std::string& document) {
    std::string ssid_block, name;
    if (!Between(document, "<SSID>", "</SSID>", "</ SSID>", &ssid_block)) return "";
    if (!Between(ssid_block, "<name>", "</name>", "</ name>", &name)) return "";
    return Trim(name);
}

std::string ProfileDocumentWithoutKey(const std::string& document) {
    static constexpr char kOpen[] = "<keyMaterial>";
    static constexpr char kClose[] = "</keyMaterial>";
    std::string out;
    std::size_t at = 0;
    while (true) {
        std::size_t open = FindText(document, kOpen, at);
        if (open == std::string::npos) break;
        open += sizeof(kOpen) - 1;
        out += document.substr(at, open - at);
        std::size_t close = FindText(document, kClose, open);
        // A key without its end tag: nothing after the start tag is kept.
        if (close == std::string::npos) return out;
        at = close;
    }
    return out + document.substr(at);
}

}  // namespace wiz::wlan
