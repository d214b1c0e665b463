/*
 * Builds regions of the plane as a bounding box paired with a closure that tests a point. Each
 * closure owns copies of its data, so a shape outlives the values it was made from. The combining
 * functions move the tests of their arguments into a new closure, which gives a tree of calls
 * walked for each tested point. The box has to enclose whatever the test accepts, because the
 * fills in raster.cpp look nowhere else.
 */
#include "shapes.h"

#include "trig.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wiz::mkart {

namespace {

// Needs at least one point, as the box starts from the first one. Starting from zeros instead
// would wrongly pull the origin into the box.
Box box_of(const std::vector<Pt>& points) {
    Box b{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Pt& p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

Box merge(Box a, Box b) {
    return Box{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Boxes with a gap between them give an inverted result: x 0..10 and x 20..30 become 20..10, a
// range that holds no point.
Box overlap(Box a, Box b) {
    return Box{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

}  // namespace

Shape rect(double x, double y, double w, double h) {
    const Box b{x, y, x + w, y + h};
    // Half-open like the pixels themselves, so two rectangles side by side share no point.
    return Shape{b, [b](double px, double py) { return px >= b.x0 && px < b.x1 && py >= b.y0 && py < b.y1; }};
}

Shape rounded_rect(double x, double y, double w, double h, double radius) {
    const Box b{x, y, x + w, y + h};
    // Capped at half the shorter side: 100 x 20 with radius 14 gets radius 10, which makes the
    // short ends half circles.
    const double r = std::min(radius, std::min(w, h) / 2.0);
    return Shape{b, [b, r](double px, double py) {
                     if (px < b.x0 || px >= b.x1 || py < b.y0 || py >= b.y1) {
                         return false;
                     }
                     // dx and dy say how far the point lies beyond the straight part of the sides,
                     // and are 0 within it, so only the corners are rounded. With the corner at
                     // 0,0 and r = 10, point 4,4 gives 36 + 36 = 72 <= 100 and is inside; point
                     // 2,2 gives 128 and is outside.
                     const double dx = std::max({b.x0 + r - px, 0.0, px - (b.x1 - r)});
                     const double dy = std::max({b.y0 + r - py, 0.0, py - (b.y1 - r)});
                     return dx * dx + dy * dy <= r * r;
                 }};
}

Shape ellipse(double cx, double cy, double rx, double ry) {
    return Shape{Box{cx - rx, cy - ry, cx + rx, cy + ry}, [=](double px, double py) {
                     // A zero radius accepts no point: the quotient is infinite or NaN, and
                     // neither passes the <= 1 test.
                     const double nx = (px - cx) / rx;
                     const double ny = (py - cy) / ry;
                     return nx * nx + ny * ny <= 1.0;
                 }};
}

Shape circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }

Shape polygon(std::vector<Pt> points) {
    // The box must be taken before the closure below moves the points away.
    const Box b = box_of(points);
    return Shape{b, [pts = std::move(points)](double px, double py) {
                     int winding = 0;
                     const std::size_t n = pts.size();
                     for (std::size_t i = 0; i < n; ++i) {
                         const Pt& a = pts[i];
                         const Pt& c = pts[(i + 1) % n];
                         // The sign tells on which side of the edge a to c the point lies, so only
                         // edges to its right are counted. For the edge 10,0 to 10,10 and the
                         // point 4,5 it is 60: a downward edge, counted + 1; the same edge upwards
                         // gives -60 and counts - 1. Including one end of the y range and
                         // excluding the other keeps a shared corner from being counted twice.
                         const double side = (c.x - a.x) * (py - a.y) - (px - a.x) * (c.y - a.y);
                         if (a.y <= py) {
                             if (c.y > py && side > 0.0) {
                                 ++winding;
                             }
                         } else if (c.y <= py && side < 0.0) {
                             --winding;
                         }
                     }
                     return winding != 0;
                 }};
}

Shape capsule(Pt a, Pt b, double width) {
    const double r = width / 2.0;
    const Box box{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
    return Shape{box, [=](double px, double py) {
                     const double vx = b.x - a.x;
                     const double vy = b.y - a.y;
                     const double len2 = vx * vx + vy * vy;
                     double t = 0.0;
                     // Equal end points leave t at 0, and the capsule becomes a disc.
                     if (len2 > 0.0) {
                         // Clamping picks the nearest point of the segment, which rounds the ends.
                         // From 0,0 to 10,0, the point 13,0 gives t = 1.3, cut to 1, and a
                         // distance of 3 from the end.
                         t = std::clamp(((px - a.x) * vx + (py - a.y) * vy) / len2, 0.0, 1.0);
                     }
                     const double dx = px - (a.x + t * vx);
                     const double dy = py - (a.y + t * vy);
                     return dx * dx + dy * dy <= r * r;
                 }};
}

Shape polyline(const std::vector<Pt>& points, double width) {
    // A zero-length capsule is a disc, so a single point draws a dot. The list must not be empty.
    Shape s = capsule(points.front(), points.front(), width);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Neighbouring capsules share an end point, which rounds the joints. Each union wraps the
        // one before, so the test nests one call deeper per segment.
        s = unite(std::move(s), capsule(points[i - 1], points[i], width));
    }
    return s;
}

Shape arc_band(Pt centre, double r_inner, double r_outer, double from, double to, bool round_ends) {
    // The sector is the annulus cut by a wedge whose outer edge runs well outside r_outer.
    std::vector<Pt> wedge{centre};
    // The wedge's outer edge is made of straight chords, which dip inside the radius far; the
    // margin keeps them clear of r_outer.
    const double far = r_outer * 1.6 + 2.0;
    // Keeps each step below about 10 degrees: a sweep of 90 takes 10 steps of 9 degrees.
    const int steps = std::max(1, static_cast<int>((to - from) / 10.0) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        wedge.push_back(Pt{centre.x + far * cos_deg(a), centre.y + far * sin_deg(a)});
    }
    const Shape annulus = subtract(circle(centre.x, centre.y, r_outer), circle(centre.x, centre.y, r_inner));
    Shape band = intersect(annulus, polygon(std::move(wedge)));
    if (round_ends) {
        // The end discs sit in the middle of the band and are as wide as it is: radii 8 and 12
        // give mid 10 and cap 2.
        const double mid = (r_inner + r_outer) / 2.0;
        const double cap = (r_outer - r_inner) / 2.0;
        band = unite(std::move(band), circle(centre.x + mid * cos_deg(from), centre.y + mid * sin_deg(from), cap));
        band = unite(std::move(band), circle(centre.x + mid * cos_deg(to), centre.y + mid * sin_deg(to), cap));
    }
    return band;
}

Shape unite(Shape a, Shape b) {
    const Box box = merge(a.bounds, b.bounds);
    return Shape{box, [fa = std::move(a.contains), fb = std::move(b.contains)](double x, double y) {
                     return fa(x, y) || fb(x, y);
                 }};
}

Shape intersect(Shape a, Shape b) {
    const Box box = overlap(a.bounds, b.bounds);
    return Shape{box, [fa = std::move(a.contains), fb = std::move(b.contains)](double x, double y) {
                     return fa(x, y) && fb(x, y);
                 }};
}

Shape subtract(Shape a, Shape b) {
    // Cutting only removes points, so a's box still encloses the result, if sometimes loosely.
    const Box box = a.bounds;
    return Shape{box, [fa = std::move(a.contains), fb = std::move(b.contains)](double x, double y) {
                     return fa(x, y) && !fb(x, y);
                 }};
}

Shape translate(Shape s, double dx, double dy) {
    const Box box{s.bounds.x0 + dx, s.bounds.y0 + dy, s.bounds.x1 + dx, s.bounds.y1 + dy};
    // The box moves forward while the tested point moves back by the same amount into the original
    // shape's coordinates.
    return Shape{box, [f = std::move(s.contains), dx, dy](double x, double y) { return f(x - dx, y - dy); }};
}

Shape rotate(Shape s, Pt centre, double degrees) {
    const double c = cos_deg(degrees);
    const double sn = sin_deg(degrees);
    // The rotated bounding box is the box of the four rotated corners.
    std::vector<Pt> corners{
        {s.bounds.x0, s.bounds.y0}, {s.bounds.x1, s.bounds.y0}, {s.bounds.x1, s.bounds.y1}, {s.bounds.x0, s.bounds.y1}};
    for (Pt& p : corners) {
        const double dx = p.x - centre.x;
        const double dy = p.y - centre.y;
        // With y downwards, positive degrees turn clockwise on the screen: a corner to the right
        // of the centre goes below it at 90.
        p = Pt{centre.x + dx * c - dy * sn, centre.y + dx * sn + dy * c};
    }
    return Shape{box_of(corners), [f = std::move(s.contains), centre, c, sn](double x, double y) {
                     const double dx = x - centre.x;
                     const double dy = y - centre.y;
                     // The inverse rotation, with the signs of sn swapped: the point is turned
                     // back and handed to the unrotated test.
                     return f(centre.x + dx * c + dy * sn, centre.y - dx * sn + dy * c);
                 }};
}

// Returns segments + 1 points, evenly spaced in t rather than in length. segments must be at least
// 1, since t divides by it.
std::vector<Pt> quad_curve(Pt a, Pt ctrl, Pt b, int segments) {
    std::vector<Pt> pts;
    for (int i = 0; i <= segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        const double u = 1.0 - t;
        pts.push_back(
            Pt{u * u * a.x + 2 * u * t * ctrl.x + t * t * b.x, u * u * a.y + 2 * u * t * ctrl.y + t * t * b.y});
    }
    return pts;
}

}  // namespace wiz::mkart
