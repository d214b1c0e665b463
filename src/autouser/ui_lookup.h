#pragma once
// Finding controls as a user sees them: by name among what is showing.
#include <string>
#include <vector>

#include "ui/control.h"

namespace wiz::autouser {

// The control of that name (case ignored) below `root`: the first one that is
// showing, else the first one at all; null when there is none.
ui::Control* FindControl(ui::Control& root, const std::string& name);
// The showing controls of that kind below `root`, in tree order.
std::vector<ui::Control*> ShowingOfKind(ui::Control& root, ui::Kind kind);
// Showing, and enabled together with every parent: a user can act on it.
bool Usable(const ui::Control& control);

}  // namespace wiz::autouser
