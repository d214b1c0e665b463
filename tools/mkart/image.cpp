/*
 * Stores a canvas as one row-by-row vector, so pixel (x, y) sits at y * width + x. Drawing goes
 * through set and blend, which ignore positions off the canvas, so shapes may overhang the edges.
 */
#include "image.h"

#include <cstddef>

namespace wiz::mkart {

namespace {

// Limits the value before the cast, since converting an out-of-range double is undefined. Adding
// 0.5 rounds: 127.5 gives 128.
std::uint8_t to_byte(double v) {
    if (v <= 0.0) {
        return 0;
    }
    if (v >= 255.0) {
        return 255;
    }
    return static_cast<std::uint8_t>(v + 0.5);
}

}  // namespace

Image::Image(int width, int height, Color background)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background) {}

// Precondition: x and y lie inside the canvas.
Color Image::at(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Image::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

void Image::blend(int x, int y, Color c, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0) {
        return;
    }
    const Color d = at(x, y);
    const double sa = (c.a / 255.0) * (coverage > 1.0 ? 1.0 : coverage);
    const double da = d.a / 255.0;
    const double oa = sa + da * (1.0 - sa);
    if (oa <= 0.0) {
        return;
    }
    // Colours are not premultiplied, hence the division by oa. Black at coverage 0.25 over opaque
    // white gives keep 0.75, oa 1 and level 191.
    const double keep = da * (1.0 - sa);
    const auto channel = [&](std::uint8_t s, std::uint8_t t) { return to_byte((s * sa + t * keep) / oa); };
    set(x, y, Color{channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), to_byte(oa * 255.0)});
}

void Image::paste(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy) {
        for (int sx = 0; sx < src.width(); ++sx) {
            set(x + sx, y + sy, src.at(sx, sy));
        }
    }
}

}  // namespace wiz::mkart
