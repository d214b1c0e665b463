#pragma once
// The status page the simulated Pellbox serves at "/quickstatus.htm": one
// value a line, "name = 'value';", inside a script block of an HTML page.
// The box's tools on the test machines serve the same text.
#include <string>

namespace wiz::sim {

// The box's host and path of its status page.
inline constexpr const char* kBoxStatusPath = "/quickstatus.htm";

// A full status page of a box whose cable line is up or not, and whose
// Internet link is up or not (code page 1252, ASCII only, LF line ends).
std::string DefaultBoxStatusPage(bool line_up, bool internet_up);

}  // namespace wiz::sim
