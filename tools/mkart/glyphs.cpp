/*
 * Builds small symbols out of circles, bands, polygons and strokes, with each part sized as a
 * fraction of the one size given, so a symbol keeps its proportions at any scale. Coordinates are
 * picture pixels with y pointing down, and angles are in degrees, so -90 points up. Apart from
 * rounded_triangle, which returns a shape for the caller to fill, the functions paint straight
 * onto the image.
 */
#include "glyphs.h"

#include "palette.h"
#include "raster.h"
#include "trig.h"

#include <cmath>

namespace wiz::mkart {

void draw_check(Image& img, Pt c, double size, Color colour) {
    const double u = size / 2.0;
    const std::vector<Pt> pts{
        {c.x - u * 0.95, c.y + u * 0.02}, {c.x - u * 0.3, c.y + u * 0.62}, {c.x + u * 0.95, c.y - u * 0.62}};
    fill(img, polyline(pts, size * 0.22), colour);
}

void draw_exclamation(Image& img, Pt c, double height, Color colour) {
    // For height 50 about y = 0, w is 10, the bar runs from -25 to 12 with its rounded foot, and
    // the dot from 13.7 to 25.3, which leaves a narrow gap.
    const double w = height * 0.2;
    const double top = c.y - height / 2.0 + w / 2.0;
    const double bottom = c.y + height * 0.18;
    // Bar narrowing towards its foot, then the dot.
    fill(img,
         unite(circle(c.x, top, w / 2.0),
               polygon({{c.x - w / 2.0, top}, {c.x + w / 2.0, top}, {c.x + w * 0.3, bottom}, {c.x - w * 0.3, bottom}})),
         colour);
    fill(img, circle(c.x, bottom, w * 0.3), colour);
    fill(img, circle(c.x, c.y + height / 2.0 - w * 0.55, w * 0.58), colour);
}

void draw_cross(Image& img, Pt c, double size, double stroke, Color colour) {
    const double u = size / 2.0;
    // Both arms go into one fill, so a translucent colour is not laid down twice where they cross.
    fill(img,
         unite(capsule({c.x - u, c.y - u}, {c.x + u, c.y + u}, stroke),
               capsule({c.x - u, c.y + u}, {c.x + u, c.y - u}, stroke)),
         colour);
}

void draw_wifi(Image& img, Pt c, double radius, double direction, Color colour, int lit, Color dim) {
    const double band = radius * 0.17;
    const double outers[3] = {radius * 0.46, radius * 0.73, radius};
    const double dot = radius * 0.15;
    // The arcs' centre moves a fifth of the dot's radius towards the opening. For radius 100 the
    // shift is 3, and the bands cover 29 to 46, 56 to 73 and 83 to 100 from there.
    const Pt centre{c.x + dot * 0.2 * cos_deg(direction), c.y + dot * 0.2 * sin_deg(direction)};
    fill(img, circle(c.x, c.y, dot), colour);
    for (int i = 0; i < 3; ++i) {
        const Color arc_colour = i < lit ? colour : dim;
        // The default dim is fully transparent, so unlit arcs are skipped. The dot is drawn
        // whatever lit says.
        if (arc_colour.a == 0) {
            continue;
        }
        fill(img, arc_band(centre, outers[i] - band, outers[i], direction - 45.0, direction + 45.0, true), arc_colour);
    }
}

void draw_key(Image& img, Pt left, double length, Color colour) {
    const double r = length * 0.2;
    const Pt ring{left.x + r, left.y};
    fill(img, subtract(circle(ring.x, ring.y, r), circle(ring.x, ring.y, r * 0.45)), colour);
    const double shaft = length * 0.13;
    // The shaft starts inside the ring's band and ends exactly at the key's length: for 100, r is
    // 20 and it runs from 36 to 100.
    fill(img, rect(ring.x + r * 0.8, left.y - shaft / 2.0, length - r * 1.8, shaft), colour);
    fill(img, rect(left.x + length * 0.72, left.y, shaft, length * 0.2), colour);
    fill(img, rect(left.x + length - shaft, left.y, shaft, length * 0.26), colour);
}

void draw_pairing(Image& img, Pt c, double radius, Color colour) {
    const double band = radius * 0.24;
    for (int half = 0; half < 2; ++half) {
        // The sweeps cover -150 to -25 and 30 to 155 degrees. Each head takes 22 of the 55 degrees
        // left before the next sweep, so a gap stays open.
        const double from = -150.0 + 180.0 * half;
        const double to = from + 125.0;
        fill(img, arc_band(c, radius - band, radius, from, to, false), colour);
        // Arrow head at the end of the sweep, pointing along the circle.
        const double mid = radius - band / 2.0;
        const Pt tip{c.x + mid * cos_deg(to + 22.0), c.y + mid * sin_deg(to + 22.0)};
        // The head's base reaches 1.4 bands to either side of the band's middle, so the symbol
        // extends to about 1.22 times radius.
        const Pt out{c.x + (radius + band * 0.9) * cos_deg(to), c.y + (radius + band * 0.9) * sin_deg(to)};
        const Pt in{c.x + (radius - band * 1.9) * cos_deg(to), c.y + (radius - band * 1.9) * sin_deg(to)};
        fill(img, polygon({tip, out, in}), colour);
    }
}

void draw_arrow(Image& img, Pt a, Pt b, double stroke, Color colour) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // a and b must be different points, since the direction is divided by their distance.
    const double len = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / len;
    const double uy = dy / len;
    const double head = stroke * 2.6;
    const Pt base{b.x - ux * head, b.y - uy * head};
    // The shaft ends half a stroke past the head's base, so its round end is hidden under the
    // head.
    fill(img, capsule(a, {base.x + ux * stroke * 0.5, base.y + uy * stroke * 0.5}, stroke), colour);
    fill(img,
         polygon({b,
                  {base.x - uy * head * 0.75, base.y + ux * head * 0.75},
                  {base.x + uy * head * 0.75, base.y - ux * head * 0.75}}),
         colour);
}

void draw_shadow(Image& img, Pt c, double rx, double ry) {
    const Color edge = with_alpha(palette::grey_500, 0);
    const Color core = with_alpha(palette::grey_500, 70);
    fill(img, ellipse(c.x, c.y, rx, ry), [=](double x, double y) {
        // Scaled this way the distance is 0 at the centre and 1 on the rim, so alpha falls from 70
        // to 0; mix holds anything beyond 1 at the edge colour. Neither radius may be zero.
        const double nx = (x - c.x) / rx;
        const double ny = (y - c.y) / ry;
        return mix(core, edge, std::sqrt(nx * nx + ny * ny));
    });
}

Shape rounded_triangle(Pt a, Pt b, Pt c, double radius) {
    // The stroke is centred on the edges, so half its width, one radius, lies outside the
    // triangle. Repeating a closes the outline.
    return unite(polygon({a, b, c}), polyline({a, b, c, a}, radius * 2.0));
}

}  // namespace wiz::mkart
