/*
 * Draws status symbols and program icons from fixed coordinates, returning each as a new Image by
 * value. Every function makes its canvas and then paints from back to front, so the order of the
 * calls decides what stays visible: a mark drawn before its disc would be covered. The functions
 * share no state beyond the palette, so they can run in any order.
 */
#include "icon_art.h"

#include "devices.h"
#include "glyphs.h"
#include "palette.h"
#include "raster.h"

namespace wiz::mkart {

namespace pal = palette;

namespace {

// Orange warning triangle filling a square of the given size.
void draw_warning_triangle(Image& img, double size) {
    // Coordinates are laid out on a 64-unit grid and scaled by m. At size 32, m is 0.5, so the
    // apex lands at (16, 4.5) and the base at y 26.5.
    const double m = size / 64.0;
    const Shape tri = rounded_triangle({32 * m, 9 * m}, {56 * m, 53 * m}, {8 * m, 53 * m}, 5 * m);
    fill(img, tri, linear_gradient({0, 4 * m}, hex(0xF9AE4E), {0, 58 * m}, pal::orange));
    draw_exclamation(img, {32 * m, 37 * m}, 27 * m, pal::white);
}

Image square(int size) { return Image(size, size, pal::white); }

}  // namespace

Image make_warning_filled() {
    Image img = square(64);
    draw_warning_triangle(img, 64);
    return img;
}

Image make_warning_round() {
    Image img = square(64);
    fill(img, circle(32, 32, 29), linear_gradient({0, 3}, hex(0xF9AE4E), {0, 61}, pal::orange));
    // A two-pixel ring between radii 23 and 25; alpha 150 of 255 lets the orange gradient show
    // through.
    fill(img, subtract(circle(32, 32, 25), circle(32, 32, 23)), with_alpha(pal::white, 150));
    draw_exclamation(img, {32, 32}, 30, pal::white);
    return img;
}

Image make_check_ok() {
    Image img = square(24);
    fill(img, circle(12, 12, 11), linear_gradient({0, 1}, hex(0x44B75B), {0, 23}, pal::green));
    draw_check(img, {12, 12.5}, 12, pal::white);
    return img;
}

Image make_dialog_warning() {
    Image img = square(32);
    draw_warning_triangle(img, 32);
    return img;
}

Image make_dialog_information() {
    Image img = square(32);
    fill(img, circle(16, 16, 14.5), linear_gradient({0, 1}, pal::light_blue, {0, 31}, pal::mid_blue));
    fill(img, circle(16, 9, 2.6), pal::white);
    fill(img, capsule({16, 14}, {16, 24}, 4.6), pal::white);
    return img;
}

Image make_dialog_error() {
    Image img = square(32);
    fill(img, circle(16, 16, 14.5), linear_gradient({0, 1}, hex(0xE46A6A), {0, 31}, pal::red));
    draw_cross(img, {16, 16}, 11, 4, pal::white);
    return img;
}

Image make_dialer_states() {
    // Three 16-pixel cells with centres at x 8, 24 and 40. Radius 7.5 keeps half a pixel free on
    // each side, so neighbouring states do not touch.
    Image img(48, 16, pal::white);
    fill(img, circle(8, 8, 7.5), pal::green);
    draw_check(img, {8, 8.3}, 8.5, pal::white);
    fill(img, subtract(circle(24, 8, 7.5), circle(24, 8, 5.5)), pal::pale_blue);
    fill(img, circle(24, 8, 4), pal::mid_blue);
    fill(img, circle(40, 8, 7.5), pal::red);
    draw_cross(img, {40, 8}, 6, 2.2, pal::white);
    return img;
}

Image make_wait_spinner() {
    constexpr int frames = 16;
    Image img(32 * frames, 32, pal::white);
    for (int i = 0; i < frames; ++i) {
        const Pt c{32.0 * i + 16.0, 16.0};
        // Sixteen steps of 22.5 degrees make a full turn: frame 0 has its head at -90, frame 15 at
        // 247.5, and one more step is -90 again, so the strip loops without a jump.
        const double head = -90.0 + 22.5 * i;
        fill(img, subtract(circle(c.x, c.y, 13), circle(c.x, c.y, 9)), pal::pale_blue);
        // The lighter tail ends at head - 60, where the dark part starts; together they cover 150
        // degrees of the pale ring painted before them.
        fill(img, arc_band(c, 9, 13, head - 150.0, head - 60.0, true), pal::light_blue);
        fill(img, arc_band(c, 9, 13, head - 60.0, head, true), pal::dark_blue);
    }
    return img;
}

Image make_wizard_icon() {
    // Starts transparent so that the corners outside the rounded plate keep alpha 0 in the icon.
    Image img(32, 32, pal::transparent);
    fill(img, rounded_rect(1, 1, 30, 30, 7), linear_gradient({0, 1}, pal::mid_blue, {0, 31}, pal::dark_blue));
    draw_wifi(img, {14, 23}, 16, -90.0, pal::white);
    // The white disc is 1.3 pixels larger in radius than the green one, which leaves a rim
    // separating the badge from the blue plate.
    fill(img, circle(24.5, 24.5, 6.5), pal::white);
    fill(img, circle(24.5, 24.5, 5.2), pal::green);
    draw_check(img, {24.5, 24.7}, 6, pal::white);
    return img;
}

Image make_launcher_icon() {
    Image img(32, 32, pal::transparent);
    fill(img, rounded_rect(1, 1, 30, 30, 7), linear_gradient({0, 1}, pal::light_green, {0, 31}, pal::green));
    draw_arrow(img, {16, 4}, {16, 15}, 3.2, pal::white);
    fill(img, rounded_rect(4, 17, 24, 10, 3), pal::white);
    for (int i = 0; i < 3; ++i) {
        fill(img, circle(8.5 + 4.0 * i, 22, 1.3), pal::green);
    }
    fill(img, circle(22.5, 22, 2.2), pal::dark_blue);
    return img;
}

}  // namespace wiz::mkart
