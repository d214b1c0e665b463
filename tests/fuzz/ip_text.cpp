// IPv4 addresses as typed or as the TCP/IP store holds them: four dotted
// parts, each read back from its stored form to itself, shown as stored,
// and the splitting routine's parts joining back to the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "netconfig_impl/ip_octets.h"

using namespace wiz::netconfig;

namespace {

bool IsNormalPart(const std::string& p) {
    if (p.empty() || p.size() > 3 || p.find_first_not_of("0123456789") != std::string::npos) return false;
    if (p.size() > 1 && p[0] == '0') return false;
    return std::stoi(p) <= 255;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TIPOctets ip = ParseIP(text);
    for (const std::string& p : ip.part) FUZZ_CHECK(IsNormalPart(p));
    const std::string stored = IPToRegText(ip);
    FUZZ_CHECK(ParseIP(stored) == ip);
    FUZZ_CHECK(IPToText(ip) == stored);
    // Every separator ends a part; the rest, when there is one, is the last.
    for (char separator : {'.', ',', ' ', '\0'}) {
        std::string joined;
        const auto parts = BreakString(text, separator);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) joined += separator;
            joined += parts[i];
        }
        if (!text.empty() && text.back() == separator) joined += separator;
        FUZZ_CHECK(joined == text);
    }
    return 0;
}
