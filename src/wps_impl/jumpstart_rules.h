#pragma once
// The push-button manager's rules that need no server: the names of the
// engine's events and of the profile store's results, the network list's
// filter, the marker of a listed name, and the kind of a received key.
#include <cstdint>
#include <string>
#include <vector>

namespace wiz::wps {

// "JswEngEvt_ProtocolSuccess" for 9; empty for a code the engine does not name.
std::string JswEngineEventName(std::uint32_t code);
// "JSW_STATUS_SUCCESS" for 0, the named codes 0x80040A00 to 0x80040A0C, else
// "JWS_STATUS not defined".
std::string JswStatusName(std::int32_t code);

// "$" and the code on 8 hexadecimal digits ("$80040A04").
std::string JswResultHex(std::int32_t code);

// A switch of the module's table: "Yes" in any case.
bool IsYes(const std::string& value);

// A name whose fifth character is "-" carries a six-character marker: the
// name shown and selected is the text from its seventh character on.
bool HasApMarker(const std::string& name);
std::string WithoutApMarker(const std::string& name);

// The network list's filter: the names kept and their order.
struct ApFilter {
    std::string prefix;       // kept names contain it (empty: every name)
    std::string exclude;      // ... and do not contain it (empty: excludes nothing)
    std::string priority;     // names containing it go to the top (empty: none)
    bool test_mode = false;   // keep the names the prefix rule rejects
};

enum class ApVerdict { Listed, ListedFirst, Rejected };

// The verdict on a (non-empty) network name; names compared upper-cased.
ApVerdict JudgeAp(const ApFilter& filter, const std::string& name);

// A received key made only of hexadecimal digits is a network key (0), any
// other a passphrase (1).
int WpsKeyType(const std::string& key);

}  // namespace wiz::wps
