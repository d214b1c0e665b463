/*
 * Paints the laptop and both sides of the box by laying shapes over one another, from shadow and
 * rim to small details. The two box views share the same 160 x 60 body and 1.5-unit rim, and the
 * BoxFront and BoxBack flags only switch lights and button looks, never positions. Glyphs, shadows
 * and gradients work in picture units, so what they receive is converted with f.p and f.len first.
 */
#include "devices.h"

#include "glyphs.h"
#include "palette.h"
#include "raster.h"

namespace wiz::mkart {

namespace pal = palette;

void draw_laptop(Image& img, const Frame& f, bool wifi_on_screen) {
    // Lid and screen.
    fill(img, f.rrect(10, 0, 120, 80, 7), pal::grey_900);
    fill(img, f.rrect(16, 6, 108, 68, 2), linear_gradient(f.p(0, 6), pal::light_blue, f.p(0, 74), pal::mid_blue));
    // A soft light streak across the glass.
    fill(img, intersect(f.rrect(16, 6, 108, 68, 2), f.poly({{70, 6}, {110, 6}, {60, 74}, {20, 74}})),
         with_alpha(pal::white, 28));
    fill(img, f.circle(70, 3, 1.3), pal::grey_500);
    if (wifi_on_screen) {
        // With its dot at y = 58 and a radius of 32 the symbol rises to about y = 26, well inside
        // the glass, which spans 6 to 74.
        draw_wifi(img, f.p(70, 58), f.len(32), -90.0, pal::white);
    }
    // Base with its front lip and the opening notch.
    fill(img, f.poly({{6, 79}, {134, 79}, {140, 89}, {0, 89}}),
         linear_gradient(f.p(0, 79), pal::grey_200, f.p(0, 89), pal::grey_300));
    fill(img, f.rrect(0, 87, 140, 7, 3.5), pal::grey_500);
    fill(img, f.rrect(56, 79, 28, 3.5, 1.75), pal::grey_500);
}

void draw_box_front(Image& img, const Frame& f, const BoxFront& look) {
    draw_shadow(img, f.p(80, 64), f.len(86), f.len(6));
    // The feet go in before the body, which hides their upper part.
    fill(img, f.rrect(20, 58, 18, 6, 2), pal::grey_500);
    fill(img, f.rrect(122, 58, 18, 6, 2), pal::grey_500);
    fill(img, f.rrect(-1.5, -1.5, 163, 63, 11.5), pal::grey_300);
    fill(img, f.rrect(0, 0, 160, 60, 10), linear_gradient(f.p(0, 0), pal::white, f.p(0, 60), pal::grey_100));
    // Dark front panel holding the LEDs and the button.
    fill(img, f.rrect(8, 17, 144, 26, 13), linear_gradient(f.p(0, 17), pal::grey_700, f.p(0, 43), pal::grey_900));
    for (int i = 0; i < 5; ++i) {
        const double x = 22.0 + 11.0 * i;
        if (look.leds_on[static_cast<std::size_t>(i)]) {
            // The glow fades to the same green at zero alpha, so only its strength changes. LEDs
            // sit 11 apart, so a glow of radius 6.5 stops 4.5 short of the next centre and never
            // tints that LED's 3.2 disc.
            fill(img, f.circle(x, 30, 6.5),
                 radial_gradient(f.p(x, 30), f.len(6.5), with_alpha(pal::light_green, 150),
                                 with_alpha(pal::light_green, 0)));
            fill(img, f.circle(x, 30, 3.2), pal::light_green);
            fill(img, f.circle(x - 0.8, 29.2, 1.2), with_alpha(pal::white, 200));
        } else {
            fill(img, f.circle(x, 30, 3.2), pal::grey_500);
        }
    }
    const Pt b = box_button_local;
    if (look.button_highlighted) {
        // The halo and ring are wider than the button and must come before it. At radius 15 the
        // halo spans y = 15 to 45, slightly past the panel's 17 to 43.
        fill(img, f.circle(b.x, b.y, 15), with_alpha(pal::orange, 90));
        fill(img, subtract(f.circle(b.x, b.y, 12.5), f.circle(b.x, b.y, 10.5)), pal::orange);
    }
    fill(img, f.circle(b.x, b.y, 9), pal::grey_900);
    if (look.button_pressed) {
        // Pressed, the face shrinks from 7.8 to 7.2, showing more of the dark surround, and the
        // shading flips to darker at the top.
        fill(img, f.circle(b.x, b.y, 7.2),
             linear_gradient(f.p(0, b.y - 7), pal::grey_300, f.p(0, b.y + 7), pal::grey_200));
    } else {
        fill(img, f.circle(b.x, b.y, 7.8),
             linear_gradient(f.p(0, b.y - 8), pal::white, f.p(0, b.y + 8), pal::grey_300));
    }
    draw_pairing(img, f.p(b.x, b.y), f.len(4.2), pal::mid_blue);
    // Brand marks on the right: three light-blue bars of falling length.
    for (int i = 0; i < 3; ++i) {
        // Bar widths are 22, 16 and 10; a fourth would be down to 4.
        fill(img, f.rrect(118, 24.0 + 5.0 * i, 22.0 - 6.0 * i, 2.6, 1.3), pal::light_blue);
    }
}

void draw_box_back(Image& img, const Frame& f, const BoxBack& look) {
    draw_shadow(img, f.p(80, 64), f.len(86), f.len(6));
    fill(img, f.rrect(-1.5, -1.5, 163, 63, 11.5), pal::grey_300);
    fill(img, f.rrect(0, 0, 160, 60, 10), linear_gradient(f.p(0, 0), pal::grey_100, f.p(0, 60), pal::grey_200));
    fill(img, f.rrect(8, 20, 144, 28, 5), pal::grey_700);
    // Power socket.
    fill(img, f.circle(16, 34, 5), pal::grey_900);
    fill(img, f.circle(16, 34, 1.6), pal::grey_300);
    // Four Ethernet ports, the first one lit when a cable is in.
    for (int i = 0; i < 4; ++i) {
        // Ports start at x = 27, 45, 63 and 81. The first is 14 wide, so its middle is 34, the x
        // of box_ethernet_port_local; the two must be changed together.
        const double x = 27.0 + 18.0 * i;
        fill(img, f.rrect(x, 26, 14, 13, 1.5), pal::grey_900);
        fill(img, f.rect(x + 4, 37, 6, 2), pal::grey_700);
        const bool lit = i == 0 && look.ethernet_lit;
        fill(img, f.rect(x + 1, 41.5, 4, 2.5), lit ? pal::light_green : pal::grey_500);
    }
    // Grey telephone port.
    const Pt ph = box_phone_port_local;
    // Only x follows box_phone_port_local; the heights are written out here, so a new y in the
    // constant would not move the socket.
    fill(img, f.rrect(ph.x - 9, 25, 18, 15, 2), pal::grey_300);
    fill(img, f.rrect(ph.x - 6, 28, 12, 9, 1.5), pal::grey_900);
    fill(img, f.circle(ph.x, 44, 1.6), look.phone_lit ? pal::light_green : pal::grey_500);
    fill(img, f.circle(145, 34, 3), pal::grey_500);
}

}  // namespace wiz::mkart
