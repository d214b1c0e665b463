#include "movie_art.h"

#include "accessories.h"
#include "devices.h"
#include "glyphs.h"
#include "palette.h"
#include "raster.h"

#include <functional>

namespace wiz::mkart {

namespace pal = palette;

namespace {

// Draws each frame on its own canvas, then lays the frames side by side.
Image strip(const std::function<void(Image&, int)>& draw_frame) {
    Image out(movie_frame_width * movie_frames, movie_frame_height, pal::white);
    for (int i = 0; i < movie_frames; ++i) {
        Image frame(movie_frame_width, movie_frame_height, pal::white);
        fill(frame, rounded_rect(3, 3, movie_frame_width - 6, movie_frame_height - 6, 14), pal::pale_blue);
        draw_frame(frame, i);
        out.paste(frame, movie_frame_width * i, 0);
    }
    return out;
}

Pt lerp(Pt a, Pt b, double t) { return Pt{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

Image make_wps_leds_movie() {
    // Height of the fingertip above the button, frame by frame: down, press, back up.
    static constexpr double lift[movie_frames] = {26, 12, 0, 0, 10, 22, 36, 50};
    return strip([](Image& img, int i) {
        const Frame box{28, 58, 0.9};
        BoxFront look;
        const bool pressing = lift[i] == 0;
        look.button_pressed = pressing;
        look.button_highlighted = i < 4;
        // Power LED always on; the Wi-Fi LED (4th) blinks once the button was pressed.
        look.leds_on = {true, true, false, i >= 3 && i % 2 == 1, false};
        draw_box_front(img, box, look);
        if (look.leds_on[3]) {
            const Pt led = box.p(55, 30);
            for (int k = 0; k < 3; ++k) {
                const double dx = -8.0 + 8.0 * k;
                draw_arrow(img, {led.x + dx * 0.9, led.y - 11}, {led.x + dx * 1.6, led.y - 21}, 2, pal::green);
            }
        }
        const Pt tip = box.p(box_button_local.x, box_button_local.y);
        draw_pointing_hand(img, Frame{tip.x, tip.y - 2 - lift[i], 0.5});
    });
}

Image make_ethernet_movie() {
    // Share of the way the free plug has travelled from the computer to the port.
    static constexpr double travel[movie_frames] = {0.0, 0.18, 0.36, 0.54, 0.72, 0.9, 1.0, 1.0};
    return strip([](Image& img, int i) {
        const Frame laptop{8, 30, 0.6};
        const Frame box{98, 48, 0.6};
        const bool plugged = travel[i] >= 1.0;
        draw_laptop(img, laptop, false);
        BoxBack back;
        back.ethernet_lit = plugged;
        draw_box_back(img, box, back);

        const Pt port = box.p(box_ethernet_port_local.x, box_ethernet_port_local.y);
        const Pt start{port.x - 24, 80};
        const Pt plug = lerp(start, {port.x - 4.5, port.y - 6}, travel[i]);
        // Cable from the computer's side, sagging below, up into the plug.
        const Pt from = laptop.p(140, 88);
        fill(img, polyline(quad_curve(from, {from.x + 10, 118}, {plug.x + 4.5, plug.y + 20}), 3.2), hex(0x3B7FD4));
        fill(img, rect(from.x - 3, from.y - 3, 5, 5), pal::grey_700);
        draw_ethernet_plug(img, Frame{plug.x, plug.y, 0.56});
        if (i == movie_frames - 1) {
            fill(img, circle(176, 24, 13), pal::white);
            fill(img, circle(176, 24, 11), pal::green);
            draw_check(img, {176, 24.5}, 12, pal::white);
        }
    });
}

Image make_phone_movie() {
    // Share of the way the adapter (frames 0-3) and then the phone plug (4-6) have travelled.
    static constexpr double adapter_travel[movie_frames] = {0.0, 0.4, 0.75, 1, 1, 1, 1, 1};
    static constexpr double plug_travel[movie_frames] = {0, 0, 0, 0, 0.3, 0.7, 1, 1};
    return strip([](Image& img, int i) {
        const Frame box{44, 12, 0.8};
        const bool ringing = i == movie_frames - 1;
        BoxBack back;
        back.phone_lit = plug_travel[i] >= 1.0;
        draw_box_back(img, box, back);

        const Pt port = box.p(box_phone_port_local.x, box_phone_port_local.y);
        const Pt seated{port.x - 8.8, port.y + 5};
        const Pt adapter = lerp({seated.x + 30, seated.y + 46}, seated, adapter_travel[i]);
        const Frame adapter_frame{adapter.x, adapter.y, 0.8};
        const Pt socket = adapter_frame.p(11, 17);

        const Frame phone{20, 66, 0.8};
        const Pt cord_start = phone.p(70, 42);
        const Pt plug = lerp({cord_start.x + 34, 92}, socket, plug_travel[i]);
        fill(img, polyline(quad_curve(cord_start, {plug.x - 6, 118}, {plug.x, plug.y + 14}), 2.4), pal::grey_700);
        draw_desk_phone(img, phone, ringing);
        draw_phone_adapter(img, adapter_frame);
        draw_phone_plug(img, Frame{plug.x, plug.y - 4, 1.1});
    });
}

}  // namespace wiz::mkart
