#include "autouser/observing_host.h"

namespace wiz::autouser {

void ObservingHost::FormDestroyed(ui::Form& form) {
    if (OnFormDestroyed) OnFormDestroyed(form);
    inner_.FormDestroyed(form);
}

void ObservingHost::ControlChanged(ui::Control& control, ui::Prop what) {
    inner_.ControlChanged(control, what);
    if (OnControlChanged) OnControlChanged(control, what);
}

void ObservingHost::ControlAdded(ui::Control& control) {
    inner_.ControlAdded(control);
    if (OnControlAdded) OnControlAdded(control);
}

}  // namespace wiz::autouser
