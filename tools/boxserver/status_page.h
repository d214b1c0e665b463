#pragma once
// The text of the box's status page ("/quickstatus.htm"): one value a line,
// `name = 'value';`, inside a small HTML page.
#include <string>

namespace boxserver {

std::string StatusPage(bool line_up, bool internet_up);

}  // namespace boxserver
