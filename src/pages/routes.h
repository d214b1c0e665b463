#pragma once
// Where the navigation buttons lead: from the active page's name (compared
// exactly) and the run's state to a switch request for GOFrame.
#include <optional>
#include <string>

#include "wizard/navigation.h"

namespace wiz::pages {

using wizard::GoRequest;

// The Next route from that page, none when Next leads nowhere.
std::optional<GoRequest> NextRoute(const std::string& active_page);
// The Previous route from that page.
std::optional<GoRequest> PrevRoute(const std::string& active_page);
// The page after a connection, by offer mode (none for an unknown mode).
std::optional<GoRequest> PlayerModeRoute();
// Next pressed on that page: leaves the push-button road from the WPS
// failure page, then follows NextRoute.
std::optional<GoRequest> NextClicked(const std::string& active_page);

}  // namespace wiz::pages
