/*
 * Forwards these calls to the wrapped host and signals watchers, who learn of a form's destruction
 * while the inner host hasn't yet been told.
 */
#include "autouser/observing_host.h"

namespace wiz::autouser {

void ObservingHost::FormDestroyed(ui::Form& form) {
    OnFormDestroyed.Emit(form);
    inner_.FormDestroyed(form);
}

void ObservingHost::ControlChanged(ui::Control& control, ui::Prop what) {
    inner_.ControlChanged(control, what);
    OnControlChanged.Emit(control, what);
}

void ObservingHost::ControlAdded(ui::Control& control) {
    inner_.ControlAdded(control);
    OnControlAdded.Emit(control);
}

}  // namespace wiz::autouser
