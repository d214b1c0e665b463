#include "window_art.h"

#include "palette.h"
#include "raster.h"
#include "window_skins.h"

namespace wiz::mkart {

namespace {

struct WindowSize {
    int w;
    int h;
};

WindowSize size_of(WindowKind kind) {
    switch (kind) {
        case WindowKind::main: return {537, 597};
        case WindowKind::dialog: return {380, 154};
        case WindowKind::wait: return {381, 154};
        case WindowKind::dialer: return {383, 331};
        case WindowKind::launcher: return {653, 484};
    }
    return {0, 0};
}

}  // namespace

int window_width(WindowKind kind) { return size_of(kind).w; }

int window_height(WindowKind kind) { return size_of(kind).h; }

Shape window_outline(WindowKind kind, double inset) {
    const WindowSize s = size_of(kind);
    const double i = inset;
    switch (kind) {
        case WindowKind::main:
            // Body lowered by 12 px on the right, so the title corner stands up like a tab.
            return unite(rounded_rect(i, 12 + i, s.w - 2 * i, s.h - 12 - 2 * i, 24 - i),
                         rounded_rect(i, i, 330 - 2 * i, 64 - 2 * i, 24 - i));
        case WindowKind::launcher:
            // Rounded body with a round badge rising at the top left.
            return unite(rounded_rect(i, 36 + i, s.w - 2 * i, s.h - 36 - 2 * i, 40 - i), circle(96, 96, 96 - i));
        case WindowKind::dialog:
        case WindowKind::wait:
        case WindowKind::dialer: break;
    }
    return rounded_rect(i, i, s.w - 2 * i, s.h - 2 * i, 14 - i);
}

Image make_mask(WindowKind kind) {
    Image img(window_width(kind), window_height(kind), palette::mask_outside);
    fill_hard(img, window_outline(kind, 0.0), palette::white);
    return img;
}

Image make_skin(WindowKind kind) {
    // Start from the border colour: pixels on the outline's edge then blend with
    // it, never with the fuchsia that is put outside at the end.
    Image img(window_width(kind), window_height(kind), palette::grey_500);
    switch (kind) {
        case WindowKind::main: paint_main_skin(img); break;
        case WindowKind::dialog: paint_dialog_skin(img, kind, 104); break;
        case WindowKind::wait: paint_dialog_skin(img, kind, 0); break;
        case WindowKind::dialer: paint_dialog_skin(img, kind, 290); break;
        case WindowKind::launcher: paint_launcher_skin(img); break;
    }
    clear_outside(img, window_outline(kind, 0.0), palette::mask_outside);
    return img;
}

}  // namespace wiz::mkart
