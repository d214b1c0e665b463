#include "netconfig_impl/ip_octets.h"

#include "base/text.h"

namespace wiz::netconfig {

namespace {

// A registry text may hold the zero separators of a multi-string value:
// shown as "\0" in traces.
std::string Shown(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\0') out += "\\0";
        else out += c;
    }
    return out;
}

}  // namespace

std::vector<std::string> BreakString(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        parts.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    if (start < text.size()) parts.emplace_back(text.substr(start));
    return parts;
}

TIPOctets ParseIP(std::string_view text, TraceChannel* trace) {
    auto invalid = [&](std::string_view prefix) {
        if (trace) trace->Send(std::string(prefix) + Shown(text) + ") set to 0.0.0.0");
        return TIPOctets::Zero();
    };
    if (text.find('.') == std::string_view::npos) return invalid("Invalide IP format (");
    std::vector<std::string> parts = BreakString(text, '.');
    if (parts.size() != 4) return invalid("Invalide IP format (");
    TIPOctets ip;
    static const char* const kPartFailure[4] = {"Invalide IP.A format (", "Invalide IP.B format (",
                                                "Invalide IP.C format (", "Invalide IP.D format ("};
    for (std::size_t i = 0; i < 4; ++i) {
        std::string part = parts[i].substr(0, 3);
        std::int32_t value = 0;
        if (!TryStrToInt(part, &value)) return invalid("Invalide IP format (");
        if (value < 0 || value > 255) return invalid(kPartFailure[i]);
        ip.part[i] = std::to_string(value);
    }
    return ip;
}

std::string IPToText(const TIPOctets& ip) {
    if (ip.part[0].empty()) return {};
    std::int32_t last = 0;
    if (!ip.part[3].empty() && !TryStrToInt(ip.part[3], &last)) return "0.0.0.0";
    auto or_zero = [](const std::string& s) { return s.empty() ? std::string("0") : s; };
    return ip.part[0] + "." + or_zero(ip.part[1]) + "." + or_zero(ip.part[2]) + "." + std::to_string(last);
}

std::string IPToRegText(const TIPOctets& ip) {
    return ip.part[0] + "." + ip.part[1] + "." + ip.part[2] + "." + ip.part[3];
}

}  // namespace wiz::netconfig
