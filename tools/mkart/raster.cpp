/*
 * Turns point-test shapes into pixels. The fills cut a shape's bounding box down to the image,
 * then ask the shape about sample points in the pixels that remain, so a shape never shows outside
 * its box. clear_outside walks the whole image instead, since what it paints lies beyond the box.
 * Soft fills blend by coverage and hard ones overwrite.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace wiz::mkart {

namespace {

constexpr int samples_per_side = 4;

struct PixelRange {
    int x0, y0, x1, y1;  // x1, y1 exclusive
};

// The + 1 after ceil also tests a pixel that only touches the far edge: x1 = 10 gives an end of
// 11. A box far off the image, say x 200..210 on a width of 100, gives start 200 and end 100, so
// the loops do not run.
PixelRange pixels_of(const Image& img, const Box& b) {
    return PixelRange{std::max(0, static_cast<int>(std::floor(b.x0))), std::max(0, static_cast<int>(std::floor(b.y0))),
                      std::min(img.width(), static_cast<int>(std::ceil(b.x1)) + 1),
                      std::min(img.height(), static_cast<int>(std::ceil(b.y1)) + 1)};
}

}  // namespace

Paint solid(Color c) {
    return [c](double, double) { return c; };
}

Paint linear_gradient(Pt p0, Color c0, Pt p1, Color c1) {
    const double dx = p1.x - p0.x;
    const double dy = p1.y - p0.y;
    const double len2 = dx * dx + dy * dy;
    return [=](double x, double y) {
        // t is the projection on the line from p0 to p1: 0 at p0, 1 at p1, and left unclamped
        // here. If both points coincide it stays 0, which avoids a division by zero.
        const double t = len2 > 0.0 ? ((x - p0.x) * dx + (y - p0.y) * dy) / len2 : 0.0;
        return mix(c0, c1, t);
    };
}

Paint radial_gradient(Pt centre, double r, Color inner, Color outer) {
    return [=](double x, double y) {
        const double dx = x - centre.x;
        const double dy = y - centre.y;
        return mix(inner, outer, std::sqrt(dx * dx + dy * dy) / r);
    };
}

void fill(Image& img, const Shape& shape, const Paint& paint) {
    const PixelRange r = pixels_of(img, shape.bounds);
    const double step = 1.0 / samples_per_side;
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < samples_per_side; ++sy) {
                for (int sx = 0; sx < samples_per_side; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, in each
                    // direction.
                    if (shape.contains(x + (sx + 0.5) * step, y + (sy + 0.5) * step)) {
                        ++hits;
                    }
                }
            }
            if (hits > 0) {
                // The paint is asked once, at the pixel's centre; only the coverage varies with
                // the samples, so 4 hits of 16 blend at 0.25.
                img.blend(x, y, paint(x + 0.5, y + 0.5),
                          static_cast<double>(hits) / (samples_per_side * samples_per_side));
            }
        }
    }
}

void fill(Image& img, const Shape& shape, Color c) { fill(img, shape, solid(c)); }

void fill_hard(Image& img, const Shape& shape, Color c) {
    const PixelRange r = pixels_of(img, shape.bounds);
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            if (shape.contains(x + 0.5, y + 0.5)) {
                img.set(x, y, c);
            }
        }
    }
}

void clear_outside(Image& img, const Shape& shape, Color c) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (!shape.contains(x + 0.5, y + 0.5)) {
                img.set(x, y, c);
            }
        }
    }
}

}  // namespace wiz::mkart
