/*
 * Paints devices, plugs and a hand as stacks of shapes, each fill landing on top of the ones
 * before it. Order is therefore part of every drawing: shadows and outlines go down early, details
 * last. Shapes made through the Frame take local units, but gradients and shadows take picture
 * units, so their points and lengths are passed through f.p and f.len by hand. Nothing is kept
 * between calls; the image is the only thing changed.
 */
#include "accessories.h"

#include "glyphs.h"
#include "palette.h"
#include "raster.h"

namespace wiz::mkart {

namespace pal = palette;

// The fingertip meets the origin because the index capsule ends at y = -10 with a round end of
// radius 9, reaching y = -1; its outline, 11 in radius, reaches y = 1.
void draw_pointing_hand(Image& img, const Frame& f) {
    // Sleeve.
    fill(img, f.rrect(-4, -160, 62, 46, 8), pal::dark_blue);
    fill(img, f.rect(-4, -122, 62, 6), pal::mid_blue);
    // Fist, outline first.
    fill(img, f.rrect(-14.5, -121.5, 63, 57, 20), pal::skin_shade);
    fill(img, f.rrect(-12, -119, 58, 52, 18), pal::skin);
    // Folded fingers under the fist.
    for (int i = 0; i < 3; ++i) {
        // The fingers start at x = 8, 20.5 and 33. Outline and fill alternate inside the loop, so
        // each later outline covers the last unit of the finger before it and leaves a seam
        // between the two.
        const double x = 8.0 + 12.5 * i;
        fill(img, f.rrect(x - 1.5, -79.5, 15, 18, 7.5), pal::skin_shade);
        fill(img, f.rrect(x, -78, 12, 15, 6), pal::skin);
    }
    // Index finger with its nail, and the thumb across.
    fill(img, f.capsule(0, -86, 0, -10, 22), pal::skin_shade);
    fill(img, f.capsule(0, -86, 0, -10, 18), pal::skin);
    fill(img, f.rrect(-5, -24, 10, 14, 4.5), hex(0xFBE3D2));
    // Drawn after the index finger so that the thumb crosses over its root.
    fill(img, f.capsule(-12, -104, 4, -86, 16), pal::skin_shade);
    fill(img, f.capsule(-12, -104, 4, -86, 12), pal::skin);
}

void draw_ethernet_plug(Image& img, const Frame& f) {
    // Cable, sleeve and body go from back to front and overlap by 2 units (24 to 26, then 12 to
    // 14), which leaves no gap at the joints.
    fill(img, f.rrect(2, 24, 12, 30, 5), hex(0x3B7FD4));
    fill(img, f.rrect(0, 12, 16, 14, 3), hex(0x5B9BE6));
    fill(img, f.rrect(0, 0, 16, 14, 2), hex(0xE8EEF6));
    for (int i = 0; i < 4; ++i) {
        fill(img, f.rect(2.5 + 3.0 * i, 1.5, 1.6, 5), hex(0xD4A62A));
    }
    fill(img, f.rrect(4, 9, 8, 3, 1), pal::grey_300);
}

void draw_phone_adapter(Image& img, const Frame& f) {
    // The prong runs on to y = 1, under the body drawn next, so the two join.
    fill(img, f.rect(8, -6, 6, 7), pal::grey_500);
    fill(img, f.rrect(-1, -1, 24, 30, 5), pal::grey_300);
    fill(img, f.rrect(0, 0, 22, 28, 4), linear_gradient(f.p(0, 0), pal::white, f.p(0, 28), pal::grey_100));
    fill(img, f.rrect(5, 12, 12, 10, 1.5), pal::grey_700);
    fill(img, f.rect(8, 12, 6, 2), pal::grey_900);
}

void draw_phone_plug(Image& img, const Frame& f) {
    fill(img, f.rrect(-4, 0, 8, 9, 1.5), hex(0xEEF2F6));
    fill(img, f.rect(-2.5, 0.5, 5, 2), hex(0xD4A62A));
    fill(img, f.rrect(-2.5, 8, 5, 8, 2), pal::grey_700);
}

void draw_desk_phone(Image& img, const Frame& f, bool ringing) {
    draw_shadow(img, f.p(38, 56), f.len(40), f.len(4));
    // Body.
    fill(img, f.poly({{12, 20}, {64, 20}, {76, 54}, {0, 54}}), pal::grey_300);
    fill(img, f.poly({{14, 21.5}, {62, 21.5}, {73.5, 52.5}, {2.5, 52.5}}),
         linear_gradient(f.p(0, 20), pal::white, f.p(0, 54), pal::grey_100));
    // Keypad.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            fill(img, f.rrect(27.0 + 8.0 * col, 28.0 + 7.0 * row, 6, 4.5, 1.5), pal::grey_500);
        }
    }
    // Handset lying on top.
    fill(img, f.capsule(10, 13, 66, 13, 10), pal::dark_blue);
    fill(img, f.ellipse(11, 16, 9, 7), pal::dark_blue);
    fill(img, f.ellipse(65, 16, 9, 7), pal::dark_blue);
    fill(img, f.capsule(22, 11, 54, 11, 2.5), with_alpha(pal::white, 60));
    if (ringing) {
        // Sound arcs on both sides of the handset.
        for (int side = 0; side < 2; ++side) {
            const double dir = side == 0 ? 180.0 : 0.0;
            for (int k = 0; k < 2; ++k) {
                // Outer radii 44 and 51 about x = 38 carry the arcs out to x = -13 and 89, so a
                // ringing phone needs 13 free units on either side of its body.
                const double r = 44.0 + 7.0 * k;
                fill(img, arc_band(f.p(38, 22), f.len(r - 2.6), f.len(r), dir - 22.0, dir + 22.0, true), pal::green);
            }
        }
    }
}

void draw_tv(Image& img, const Frame& f) {
    draw_shadow(img, f.p(80, 110), f.len(48), f.len(4));
    fill(img, f.poly({{72, 94}, {88, 94}, {93, 106}, {67, 106}}), pal::grey_700);
    fill(img, f.rrect(48, 104, 64, 6, 3), pal::grey_700);
    fill(img, f.rrect(0, 0, 160, 96, 6), pal::grey_900);
    const Shape screen = f.rrect(6, 6, 148, 82, 2);
    fill(img, screen, linear_gradient(f.p(0, 6), pal::light_blue, f.p(0, 70), pal::pale_blue));
    fill(img, intersect(screen, f.circle(120, 30, 11)), hex(0xFFC24B));
    // The hills are ellipses far larger than what shows; cutting them with the screen keeps them
    // off the casing and the stand.
    fill(img, intersect(screen, f.ellipse(40, 100, 70, 36)), hex(0x55B96A));
    fill(img, intersect(screen, f.ellipse(130, 106, 70, 36)), pal::green);
    fill(img, intersect(screen, f.poly({{70, 6}, {110, 6}, {70, 88}, {30, 88}})), with_alpha(pal::white, 26));
    fill(img, f.circle(80, 92, 1.2), pal::light_green);
}

void draw_decoder(Image& img, const Frame& f) {
    draw_shadow(img, f.p(55, 28), f.len(58), f.len(4));
    fill(img, f.rrect(0, 0, 110, 26, 6), linear_gradient(f.p(0, 0), pal::grey_700, f.p(0, 26), pal::grey_900));
    fill(img, f.rrect(12, 9, 30, 8, 2), hex(0x11151B));
    fill(img, f.rect(16, 12, 6, 2), pal::light_blue);
    fill(img, f.rect(24, 12, 6, 2), pal::light_blue);
    fill(img, f.circle(94, 13, 2.6), pal::light_green);
    fill(img, f.capsule(56, 13, 80, 13, 2), pal::grey_500);
}

}  // namespace wiz::mkart
