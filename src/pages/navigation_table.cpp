#include "pages/navigation_table.h"

#include "pages/finishing.h"
#include "pages/routes.h"

namespace wiz::pages {

const wizard::Navigation& NavigationTable() {
    static const wizard::Navigation table{
        .next = NextClicked,
        .prev = PrevRoute,
        .finish = FinishingActions,
        .remove_shortcut = RemoveResumeShortcut,
    };
    return table;
}

}  // namespace wiz::pages
