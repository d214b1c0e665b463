#include "wlan/wlan_guid_text.h"

#include "base/text.h"

namespace wiz::wlan {

std::string GUIDTextOrZero(const std::string& text) {
    static constexpr char kShape[] = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    if (text.size() != sizeof(kShape) - 1) return kZeroGUID;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool fits = kShape[i] == 'X' ? (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')
                                     : c == kShape[i];
        if (!fits) return kZeroGUID;
    }
    return UpperCase(text);
}

}  // namespace wiz::wlan
