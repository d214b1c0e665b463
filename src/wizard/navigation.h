#pragma once
// The product's navigation as the page manager sees it: where the Next and
// Previous buttons lead from the active page, and what quitting does. The
// program's assembly hands the table to the manager with the page table; the
// framework itself knows no page and no module.
#include <optional>
#include <string>

namespace wiz::wizard {

class TFm_Frame_Manager;

// A switch request for GOFrame.
struct GoRequest {
    std::string target;
    bool show_prev = false;
    bool show_next = false;
    bool show_cancel = false;
    bool cancel_is_quit = false;
    bool forced = false;
    bool operator==(const GoRequest&) const = default;
};

struct Navigation {
    // Next pressed on that page (its registry name): the switch to ask for,
    // none when Next leads nowhere. May note the choice in the run's state.
    std::optional<GoRequest> (*next)(const std::string& active_page);
    // Previous pressed on that page.
    std::optional<GoRequest> (*prev)(const std::string& active_page);
    // The finishing actions from step `from` (1: start page, 2: shortcut,
    // 3: assistant, 4: tray agent), then the end of the program.
    void (*finish)(TFm_Frame_Manager& manager, int from);
    // Removes the desktop shortcut that resumes the installation.
    void (*remove_shortcut)(TFm_Frame_Manager& manager);
};

// Asks the manager for the switch.
void Go(TFm_Frame_Manager& manager, const GoRequest& request);

}  // namespace wiz::wizard
