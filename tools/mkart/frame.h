#pragma once

#include "shapes.h"

#include <vector>

namespace wiz::mkart {

// A local drawing space: motifs are drawn in their own units, which this maps
// onto the picture with an offset and a uniform scale.
struct Frame {
    double ox = 0.0;
    double oy = 0.0;
    double s = 1.0;

    Pt p(double x, double y) const { return Pt{ox + x * s, oy + y * s}; }
    double len(double v) const { return v * s; }

    Shape rect(double x, double y, double w, double h) const;
    Shape rrect(double x, double y, double w, double h, double r) const;
    Shape circle(double cx, double cy, double r) const;
    Shape ellipse(double cx, double cy, double rx, double ry) const;
    Shape capsule(double x0, double y0, double x1, double y1, double width) const;
    Shape poly(const std::vector<Pt>& local_points) const;
    Shape line(const std::vector<Pt>& local_points, double width) const;
};

}  // namespace wiz::mkart
