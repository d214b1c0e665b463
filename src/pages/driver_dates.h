#pragma once
// The driver date check of the push-button road: the network adapters whose
// driver is recent enough for the push-button stack.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/trace.h"

namespace wiz::pages {

// A date as the drivers' keys and the reference settings hold it: month,
// day and four-digit year separated by "-" ("6-21-2006", "06-01-2004"), as a
// count of days (so two dates compare by day); none when the text is no such
// date. The format belongs to this parse only: nothing else of the program
// reads dates.
std::optional<std::int32_t> DriverDateDay(const std::string& text);

// The result of the check: the accepted adapters' names, or none when the
// program was asked to end while the devices were listed.
struct DriverCheck {
    bool ending = false;
    std::vector<std::string> accepted;
};

// Lists the present network adapters (a wait on the loop) and accepts each
// one whose driver date does not parse, or is on or after `reference` and
// whose name does not contain "JUMPSTART" (case ignored). A reference that
// does not parse lets every dated driver pass the date comparison (traced).
DriverCheck CheckNetDrivers(const std::string& reference, TraceChannel& trace);

}  // namespace wiz::pages
