/*
 * Composes the wizard page pictures from ready-made drawings of devices, stickers and symbols,
 * placed by a Frame holding an origin and a scale. Each picture is painted back to front on a
 * white canvas, so backgrounds and shadows must come before the objects on them. The two
 * single-label pictures share one helper and differ in height and marked line.
 */
#include "page_art.h"

#include "accessories.h"
#include "devices.h"
#include "glyphs.h"
#include "palette.h"
#include "raster.h"
#include "sticker.h"

namespace wiz::mkart {

namespace pal = palette;

namespace {

// Label with an arrow coming from the left to the marked line.
Image label_picture(int height, StickerLine line) {
    Image img(400, height, pal::white);
    // Centres a 94-pixel band: height 110 gives top 8, height 100 gives top 3.
    const double top = (height - 94) / 2.0;
    const Frame f{82, top, 1.0};
    draw_sticker(img, f, line);
    // Both ends of the arrow use this y, so it stays level with the marked line when the height
    // changes.
    const double y = top + sticker_line_y(line);
    draw_arrow(img, {14, y}, {74, y}, 7, pal::orange);
    return img;
}

}  // namespace

Image make_wifi_on() {
    Image img(400, 200, pal::white);
    fill(img, rounded_rect(6, 8, 388, 184, 20), pal::pale_blue);
    draw_shadow(img, {104, 182}, 90, 7);
    draw_laptop(img, Frame{20, 70, 1.2}, true);
    BoxFront front;
    front.leds_on = {true, false, false, true, false};
    draw_box_front(img, Frame{238, 118, 0.9}, front);
    // Waves leaving the box towards the computer.
    draw_wifi(img, {300, 108}, 58, -112.0, pal::green);
    for (int i = 0; i < 4; ++i) {
        // Dots step left and up from (246, 56) to (207, 47) while alpha falls from 200 to 95, a
        // trail that fades out.
        fill(img, circle(246.0 - 13.0 * i, 56.0 - 3.0 * i, 3.0), with_alpha(pal::green, 200 - 35 * i));
    }
    // Green badge: the connection works.
    fill(img, circle(170, 66, 15), pal::white);
    fill(img, circle(170, 66, 13), pal::green);
    draw_check(img, {170, 66}, 14, pal::white);
    return img;
}

Image make_ssid_wep() { return label_picture(110, StickerLine::network_name); }

Image make_key_wep() { return label_picture(100, StickerLine::key); }

Image make_ssid_wps() {
    Image img(400, 110, pal::white);
    draw_sticker(img, Frame{8, 15.5, 0.84}, StickerLine::network_name);
    // The box's pairing button, marked.
    const Pt c{336, 55};
    // The faint halo goes first because the ring and button are painted over it.
    fill(img, circle(c.x, c.y, 46), with_alpha(pal::orange, 50));
    fill(img, subtract(circle(c.x, c.y, 40), circle(c.x, c.y, 35)), pal::orange);
    fill(img, circle(c.x, c.y, 30), pal::grey_900);
    fill(img, circle(c.x, c.y, 26), linear_gradient({0, c.y - 26}, pal::white, {0, c.y + 26}, pal::grey_300));
    draw_pairing(img, c, 14, pal::mid_blue);
    for (int i = 0; i < 3; ++i) {
        const double dy = -16.0 + 16.0 * i;
        // The tails are spread 1.6 times as far as the tips (25.6 against 16 pixels), so the outer
        // arrows converge on the button. The tips stop at x 284, short of the halo's edge at 290.
        draw_arrow(img, {270, c.y + dy * 1.6}, {284, c.y + dy}, 3.5, pal::orange);
    }
    return img;
}

Image make_poster() {
    Image img(300, 150, pal::white);
    fill(img, rounded_rect(4, 4, 292, 142, 18), pal::pale_blue);
    const Frame tv{16, 16, 0.92};
    const Frame box{178, 102, 0.95};
    // Cable from the decoder's back into the television.
    fill(img, polyline(quad_curve({186, 110}, {172, 84}, {156, 66}), 3.0), pal::grey_700);
    // The devices follow the cable so that they cover whatever parts of it they overlap.
    draw_tv(img, tv);
    draw_decoder(img, box);
    return img;
}

}  // namespace wiz::mkart
