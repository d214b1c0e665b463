#include "win32/ui/control_layout.h"

namespace wiz::win32 {

ui::Rect PlacedRect(const ui::Control& c) {
    ui::Rect r = c.Bounds();
    const ui::Control* p = c.Parent();
    if (!p || c.GetKind() == ui::Kind::Form || c.GetAlign() == ui::Align::None) return r;
    ui::Rect pr = PlacedRect(*p);
    int pw = pr.width, ph = pr.height;
    switch (c.GetAlign()) {
        case ui::Align::Client: return ui::Rect{0, 0, pw, ph};
        case ui::Align::Top: return ui::Rect{0, 0, pw, r.height};
        case ui::Align::Bottom: return ui::Rect{0, ph - r.height, pw, r.height};
        case ui::Align::Left: return ui::Rect{0, 0, r.width, ph};
        case ui::Align::Right: return ui::Rect{pw - r.width, 0, r.width, ph};
        case ui::Align::None: break;
    }
    return r;
}

void OffsetIn(const ui::Control& control, const ui::Control& ancestor, int* dx, int* dy) {
    *dx = 0;
    *dy = 0;
    for (const ui::Control* c = &control; c && c != &ancestor; c = c->Parent()) {
        ui::Rect r = PlacedRect(*c);
        *dx += r.left;
        *dy += r.top;
    }
}

}  // namespace wiz::win32
