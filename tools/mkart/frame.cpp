/*
 * Builds shapes from local coordinates by sending positions through p, which scales and shifts,
 * and lengths through len, which only scales. The free shape functions then receive picture units.
 */
#include "frame.h"

namespace wiz::mkart {

Shape Frame::rect(double x, double y, double w, double h) const {
    const Pt a = p(x, y);
    // The qualifier is needed: inside the class, plain rect would find this method and hide the
    // namespace's function. circle, ellipse and capsule do likewise.
    return mkart::rect(a.x, a.y, len(w), len(h));
}

Shape Frame::rrect(double x, double y, double w, double h, double r) const {
    const Pt a = p(x, y);
    return rounded_rect(a.x, a.y, len(w), len(h), len(r));
}

Shape Frame::circle(double cx, double cy, double r) const {
    const Pt c = p(cx, cy);
    return mkart::circle(c.x, c.y, len(r));
}

Shape Frame::ellipse(double cx, double cy, double rx, double ry) const {
    const Pt c = p(cx, cy);
    return mkart::ellipse(c.x, c.y, len(rx), len(ry));
}

Shape Frame::capsule(double x0, double y0, double x1, double y1, double width) const {
    return mkart::capsule(p(x0, y0), p(x1, y1), len(width));
}

Shape Frame::poly(const std::vector<Pt>& local_points) const {
    std::vector<Pt> pts;
    for (const Pt& q : local_points) {
        pts.push_back(p(q.x, q.y));
    }
    return polygon(std::move(pts));
}

Shape Frame::line(const std::vector<Pt>& local_points, double width) const {
    std::vector<Pt> pts;
    for (const Pt& q : local_points) {
        pts.push_back(p(q.x, q.y));
    }
    // Stroke width scales with the points, so a line keeps its proportions at any frame size.
    return polyline(pts, len(width));
}

}  // namespace wiz::mkart
