#include "platform/reg_bytes.h"

#include <string>

#include "base/text.h"

namespace wiz::platform {

namespace {

std::u16string Units(const std::vector<std::uint8_t>& bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return units;
}

}  // namespace

RegValue RegValueFromBytes(RegType type, const std::vector<std::uint8_t>& bytes) {
    RegValue v;
    v.type = type;
    switch (type) {
        case RegType::String:
        case RegType::ExpandString: {
            std::u16string units = Units(bytes);
            v.text = Utf16ToUtf8(std::u16string_view(units).substr(0, units.find(u'\0')));
            break;
        }
        case RegType::MultiString: {
            const std::u16string units = Units(bytes);
            for (std::size_t at = 0; at < units.size();) {
                std::size_t nul = units.find(u'\0', at);
                if (nul == std::u16string::npos) nul = units.size();
                if (nul == at) break;  // the empty string ends the list
                v.strings.push_back(Utf16ToUtf8(std::u16string_view(units).substr(at, nul - at)));
                at = nul + 1;
            }
            break;
        }
        case RegType::DWord:
            for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
                v.dword |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
            break;
        default: v.bytes = bytes; break;
    }
    return v;
}

}  // namespace wiz::platform
