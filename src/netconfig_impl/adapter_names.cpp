#include "netconfig_impl/adapter_names.h"

#include "base/text.h"

namespace wiz::netconfig {

std::string MyTrim(std::string_view name, bool me) {
    if (me) return std::string(name);
    const std::size_t open = name.find('{');
    if (open == std::string_view::npos) return {};
    const std::size_t close = name.rfind('}');
    if (close == std::string_view::npos || close < open) return {};
    return std::string(name.substr(open, close - open + 1));
}

std::string AdapterTypeName(std::uint32_t type) {
    switch (type) {
        case 1: return "Autre";
        case 6: return "Ethernet";
        case 9: return "Token Ring";
        case 15: return "FDDI";
        case 23: return "PPP";
        case 24: return "Loopback";
        case 28: return "SLIP";
        default: return std::to_string(type);
    }
}

std::string HardwareAddressText(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) text += ':';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

std::vector<RenamePair> ParseRenameList(std::string_view list) {
    std::vector<RenamePair> pairs;
    std::string_view rest = list;
    while (!rest.empty() && rest != ";") {
        const std::size_t equal = rest.find('=');
        if (equal == std::string_view::npos) break;
        const std::size_t end = rest.find(';', equal + 1);
        const std::size_t stop = end == std::string_view::npos ? rest.size() : end;
        pairs.push_back({std::string(rest.substr(0, equal)), std::string(rest.substr(equal + 1, stop - equal - 1))});
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return pairs;
}

std::string TerminatedExcludeList(std::string_view list) {
    std::string stored(list);
    if (!stored.empty() && stored.back() != ';') stored += ';';
    return stored;
}

std::vector<std::string> ChargeList(std::string_view list) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    for (std::size_t end = list.find(';'); end != std::string_view::npos; end = list.find(';', start)) {
        entries.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

bool DeviceName_filtre(std::string_view name, std::string_view entry) {
    if (SameText(name, entry)) return true;
    if (entry.empty()) return false;
    return TextSearch(entry).Find(name).Found();
}

}  // namespace wiz::netconfig
