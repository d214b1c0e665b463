#pragma once
// Where a control's window goes inside its parent's client area: its bounds,
// or the parent's area for controls aligned to a side or to the whole client.
#include "ui/control.h"

namespace wiz::win32 {

ui::Rect PlacedRect(const ui::Control& control);

// Offset of `control`'s client area inside `ancestor`'s (0,0 when it is the ancestor).
void OffsetIn(const ui::Control& control, const ui::Control& ancestor, int* dx, int* dy);

}  // namespace wiz::win32
