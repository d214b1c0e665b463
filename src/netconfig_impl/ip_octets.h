#pragma once
// IPv4 addresses as the TCP/IP store keeps them: four short texts, one per
// dotted part, as typed (at most three characters each), and the
// conversions between that form and text.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/trace.h"

namespace wiz::netconfig {

struct TIPOctets {
    std::array<std::string, 4> part;  // A, B, C, D; all empty until set

    static TIPOctets Zero() { return {{"0", "0", "0", "0"}}; }
    bool operator==(const TIPOctets&) const = default;
};

// Splits at every `separator`: each one ends a part (empty parts kept), and a
// non-empty rest is added last ("1.2." gives "1", "2"). Linear in the text.
std::vector<std::string> BreakString(std::string_view text, char separator);

// Text to octet form: four dotted parts, each cut to its first three
// characters and normalised as a number from 0 to 255 ("001" -> "1");
// anything else gives 0.0.0.0, traced on `trace` when given.
TIPOctets ParseIP(std::string_view text, TraceChannel* trace = nullptr);

// Octet form to text for display: empty when the first part is; an empty
// second, third or fourth part reads "0"; the fourth part normalised as a
// number ("0.0.0.0" when it is none).
std::string IPToText(const TIPOctets& ip);

// Octet form to the text the store writes: the four parts joined with "." as stored.
std::string IPToRegText(const TIPOctets& ip);

}  // namespace wiz::netconfig
