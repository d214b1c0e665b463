#pragma once
// The texts of the adapter listing that need no outside call: identifiers
// taken from interface names, type names, hardware addresses, and the rename
// and exclusion lists of the configuration.
//
// Names come from the system (the IP helper's records, the registry); every
// routine here reads them in time linear in their size.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wiz::netconfig {

// The identifier part of an interface name: the text from its first "{" to
// its last "}" inclusive (empty when no "}" follows the "{"). On Me the name
// is taken as it is.
std::string MyTrim(std::string_view name, bool me);

// "Autre" (1), "Ethernet" (6), "Token Ring" (9), "FDDI" (15), "PPP" (23),
// "Loopback" (24), "SLIP" (28), else the number in decimal.
std::string AdapterTypeName(std::uint32_t type);

// Two upper-case hex digits per byte, joined by ":" ("00:0C:29:1A:2B:3C").
std::string HardwareAddressText(const std::vector<std::uint8_t>& bytes);

// One pair of the rename list: an adapter named `old_name` is shown as `new_name`.
struct RenamePair {
    std::string old_name;
    std::string new_name;
    bool operator==(const RenamePair&) const = default;
};

// The pairs of a rename list "old=new;old=new;": the text before the first
// "=" is the old name, the text from there to the next ";" the new one, and
// the next pair starts after that ";", until the rest is empty or ";". A rest
// without "=" holds no pair; a last pair without ";" ends at the text's end.
std::vector<RenamePair> ParseRenameList(std::string_view list);

// The exclusion list as it is stored: ";" appended when it is not empty and
// does not end with one.
std::string TerminatedExcludeList(std::string_view list);

// The filter entries of a stored exclusion list: the text before each ";".
std::vector<std::string> ChargeList(std::string_view list);

// An adapter name matches a filter entry when the two are equal or the entry
// occurs in the name, letter case ignored. An empty entry matches only an
// empty name.
bool DeviceName_filtre(std::string_view name, std::string_view entry);

}  // namespace wiz::netconfig
