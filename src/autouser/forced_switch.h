#pragma once
// A developer's forced switch: shows a page at once, without the exit and
// entry checks, with the navigation buttons a route to that page shows
// (Previous, Next and Cancel when no route leads there). It is how a run
// reaches pages whose road needs hardware the simulated PC lacks.
#include <string>

namespace wiz::autouser {

// Why the page cannot be shown ("no page manager", "no such page"), or "".
std::string CannotShow(const std::string& page);
// Shows the page (nothing when CannotShow has a reason).
void ForcedSwitch(const std::string& page);

}  // namespace wiz::autouser
