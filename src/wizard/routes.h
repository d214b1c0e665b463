#pragma once
// Where the navigation buttons lead: from the active page's name (compared
// exactly) and the run's state to a switch request for GOFrame.
#include <optional>
#include <string>

namespace wiz::wizard {

class TFm_Frame_Manager;

struct GoRequest {
    std::string target;
    bool show_prev = false;
    bool show_next = false;
    bool show_cancel = false;
    bool cancel_is_quit = false;
    bool forced = false;
    bool operator==(const GoRequest&) const = default;
};

// The Next route from that page, none when Next leads nowhere.
std::optional<GoRequest> NextRoute(const std::string& active_page);
// The Previous route from that page.
std::optional<GoRequest> PrevRoute(const std::string& active_page);
// The page after a connection, by offer mode (none for an unknown mode).
std::optional<GoRequest> PlayerModeRoute();

// Asks the manager for the switch.
void Go(TFm_Frame_Manager& manager, const GoRequest& request);

}  // namespace wiz::wizard
