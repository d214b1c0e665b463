/*
 * Jumps the wizard to a named page by borrowing the request of a regular route that leads there
 * and marking it forced. Without a page manager or such a page, nothing happens.
 */
#include "autouser/forced_switch.h"

#include <optional>

#include "base/text.h"
#include "pages/routes.h"
#include "wizard/frame_manager.h"

namespace wiz::autouser {

namespace {

// The first route of the tables that leads to the page.
std::optional<wizard::GoRequest> RouteTo(wizard::TFm_Frame_Manager& m, const std::string& page) {
    // The player-mode route wins over the page tables; within them, a page's next route is tried
    // before its previous one.
    std::optional<wizard::GoRequest> player = pages::PlayerModeRoute();
    if (player && SameText(player->target, page)) return player;
    for (const auto& [from, frame] : m.Pages()) {
        for (auto route : {pages::NextRoute(from), pages::PrevRoute(from)})
            if (route && SameText(route->target, page)) return route;
    }
    return std::nullopt;
}

}  // namespace

std::string CannotShow(const std::string& page) {
    wizard::TFm_Frame_Manager* m = wizard::FrameManager();
    if (!m || !m->Initialized()) return "no page manager";
    if (!m->PageByName(page)) return "no such page";
    return {};
}

void ForcedSwitch(const std::string& page) {
    if (!CannotShow(page).empty()) return;
    wizard::TFm_Frame_Manager* m = wizard::FrameManager();
    // Stands only if no route targets the page; otherwise the route's own request replaces it
    // whole.
    wizard::GoRequest r{page, true, true, true, false, true};
    if (std::optional<wizard::GoRequest> route = RouteTo(*m, page)) {
        r = *route;
        r.forced = true;
    }
    wizard::Go(*m, r);
}

}  // namespace wiz::autouser
