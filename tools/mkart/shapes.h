#pragma once

#include <functional>
#include <vector>

namespace wiz::mkart {

struct Pt {
    double x = 0.0;
    double y = 0.0;
};

struct Box {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
};

// A region of the plane: a bounding box and a point test. Coordinates are in
// pixels, y downwards; pixel (i, j) covers [i, i+1) x [j, j+1).
struct Shape {
    Box bounds;
    std::function<bool(double, double)> contains;
};

Shape rect(double x, double y, double w, double h);
Shape rounded_rect(double x, double y, double w, double h, double radius);
Shape ellipse(double cx, double cy, double rx, double ry);
Shape circle(double cx, double cy, double r);
// Non-zero winding rule, so self-overlapping outlines stay filled.
Shape polygon(std::vector<Pt> points);
// A thick segment with round ends.
Shape capsule(Pt a, Pt b, double width);
Shape polyline(const std::vector<Pt>& points, double width);
// Ring sector between two radii; angles in degrees, 0 = right, 90 = down.
// Sweeps from 'from' to 'to' (to > from), with optional round ends.
Shape arc_band(Pt centre, double r_inner, double r_outer, double from, double to, bool round_ends);

Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape translate(Shape s, double dx, double dy);
Shape rotate(Shape s, Pt centre, double degrees);

// Points of a quadratic curve from a to b pulled towards ctrl, ends included.
std::vector<Pt> quad_curve(Pt a, Pt ctrl, Pt b, int segments = 16);

}  // namespace wiz::mkart
