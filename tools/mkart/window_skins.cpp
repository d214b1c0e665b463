/*
 * Paints each window's picture in layers, from the backgrounds to the small details, so later
 * calls must stay later. Backgrounds use the outline shrunk by border, which leaves a thin ring of
 * whatever the image held before; make_skin starts from grey, and that ring becomes the window's
 * border. The top of the header bands uses the full outline and covers the ring there. Shapes are
 * cut with intersect to follow the rounded corners.
 */
#include "window_skins.h"

#include "devices.h"
#include "glyphs.h"
#include "palette.h"
#include "raster.h"
#include "trig.h"

#include <vector>

namespace wiz::mkart {

namespace pal = palette;

namespace {

// Inset in pixels handed to window_outline, and so the width of the ring left unpainted.
constexpr double border = 1.5;

void paint_title_band(Image& img, WindowKind kind, double height) {
    const double w = img.width();
    fill(img, intersect(window_outline(kind, 0.0), rect(0, 0, w, height)),
         linear_gradient({0, 0}, hex(0x2C4FA6), {0, height}, pal::dark_blue));
    // The green line lies just below the band, in the 3 px from height on, and is inset so the
    // border stays visible at its sides.
    fill(img, intersect(window_outline(kind, border), rect(0, height, w, 3)), pal::green);
}

// Band under a sine wave running across the whole width, down to the bottom.
Shape wave_band(double width, double height, double base, double amplitude, double phase) {
    // The outline starts at the bottom left, follows the wave to the right in 8 px steps and
    // closes along the bottom.
    std::vector<Pt> pts{{0, height}};
    for (int x = 0; x <= static_cast<int>(width); x += 8) {
        // 0.9 degrees per pixel makes one wave 400 px long. y runs downwards, so a positive sine
        // lowers the edge: base 404, amplitude 14 and phase 0 give y 418 at x = 100.
        pts.push_back(Pt{static_cast<double>(x), base + amplitude * sin_deg(x * 0.9 + phase)});
    }
    pts.push_back(Pt{width, height});
    return polygon(std::move(pts));
}

}  // namespace

void paint_main_skin(Image& img) {
    const WindowKind kind = WindowKind::main;
    const double w = img.width();
    const double h = img.height();
    fill(img, window_outline(kind, border), pal::white);
    paint_title_band(img, kind, 107);
    // Large faint Wi-Fi arcs on the right of the header.
    draw_wifi(img, {470, 92}, 70, -90.0, with_alpha(pal::white, 22));
    // Stripe behind the page title.
    fill(img, rounded_rect(20, 113, w - 40, 35, 17.5),
         linear_gradient({20, 0}, pal::mid_blue, {w - 20, 0}, hex(0x4A82DA)));
    // Footer where the version label sits.
    fill(img, intersect(window_outline(kind, border), rect(0, h - 24, w, 24)), pal::grey_100);
    // Repaints the footer's first row as a separator, so it must follow the grey fill.
    fill(img, intersect(window_outline(kind, border), rect(0, h - 24, w, 1)), pal::grey_200);
}

void paint_dialog_skin(Image& img, WindowKind kind, int button_bar_top) {
    const double w = img.width();
    const double h = img.height();
    fill(img, window_outline(kind, border), pal::white);
    paint_title_band(img, kind, 32);
    // The bar reaches from its top to the bottom edge: a top of 104 in a window 154 high gives 50
    // px. A top of 0 would grey the whole window, hence the test.
    if (button_bar_top > 0) {
        const Shape inner = window_outline(kind, border);
        fill(img, intersect(inner, rect(0, button_bar_top, w, h - button_bar_top)), pal::grey_100);
        fill(img, intersect(inner, rect(0, button_bar_top, w, 1)), pal::grey_200);
    }
}

void paint_launcher_skin(Image& img) {
    const WindowKind kind = WindowKind::launcher;
    const double w = img.width();
    const double h = img.height();
    // The gradient starts at y 120 because the header and its green line cover what lies above.
    fill(img, window_outline(kind, border), linear_gradient({0, 120}, pal::pale_blue, {0, h}, pal::white));
    // Starts at y 36, the top of the window's body; only the badge rises higher, and it is painted
    // over this later.
    fill(img, intersect(window_outline(kind, 0.0), rect(0, 0, w, 118)),
         linear_gradient({0, 36}, hex(0x2C4FA6), {0, 118}, pal::dark_blue));
    fill(img, intersect(window_outline(kind, border), rect(0, 118, w, 3)), pal::green);
    draw_wifi(img, {560, 112}, 84, -90.0, with_alpha(pal::white, 22));
    const Shape inner = window_outline(kind, border);
    fill(img, intersect(inner, wave_band(w, h, 404, 14, 0)), with_alpha(pal::light_blue, 40));
    // Both bands are translucent and reach the bottom, so the blue deepens where they overlap. The
    // phase of 140 keeps their crests apart.
    fill(img, intersect(inner, wave_band(w, h, 430, 12, 140)), with_alpha(pal::light_blue, 55));

    // Badge.
    fill(img, circle(96, 96, 96 - border), pal::white);
    // The gradient spans the disc exactly, 96 - 86 = 10 to 96 + 86 = 182, and the white disc
    // beneath shows as a ring 8.5 px wide.
    fill(img, circle(96, 96, 86), linear_gradient({0, 10}, pal::light_green, {0, 182}, pal::green));
    draw_wifi(img, {96, 132}, 74, -90.0, pal::white);

    // The computer, waiting for its connection.
    draw_shadow(img, {150, 340}, 110, 8);
    draw_laptop(img, Frame{48, 200, 1.45}, true);
    // Dotted trail from the computer to the kit card.
    for (int i = 0; i < 5; ++i) {
        // The dots rise to the right from 262,238 to 290,230 and grow more opaque, alpha 90 to
        // 210, stopping just short of the card at x 296.
        fill(img, circle(262.0 + 7.0 * i, 238.0 - 2.0 * i, 2.2), with_alpha(pal::mid_blue, 90 + 30 * i));
    }

    // Kit card: the click zone that starts the installer.
    fill(img, rounded_rect(299, 146, 223, 133, 16), with_alpha(pal::grey_500, 60));
    // This rectangle has the bounds of the click zone, so the two must move together. The white
    // one, inset by 2 px, leaves it visible as a blue rim, and the grey one before it, shifted by
    // 3,4, as a shadow.
    fill(img, rounded_rect(296, 142, 223, 133, 16), pal::light_blue);
    fill(img, rounded_rect(298, 144, 219, 129, 14), pal::white);
    BoxFront front;
    front.leds_on = {true, true, true, true, false};
    draw_box_front(img, Frame{320, 168, 1.1}, front);
    fill(img, rounded_rect(362, 246, 92, 20, 10), pal::green);
    draw_arrow(img, {388, 256}, {428, 256}, 4, pal::white);

    // Quit pill.
    fill(img, rounded_rect(449, 313, 120, 27, 13.5), pal::grey_300);
    // Inset by 1.5 px to leave a grey rim. The symbols are centred on y 326.5, which is 313 plus
    // half of 27.
    fill(img, rounded_rect(450.5, 314.5, 117, 24, 12), pal::grey_100);
    fill(img, circle(463, 326.5, 9), pal::red);
    draw_cross(img, {463, 326.5}, 8, 2.6, pal::white);
    draw_arrow(img, {485, 326.5}, {551, 326.5}, 3, pal::grey_500);
}

}  // namespace wiz::mkart
