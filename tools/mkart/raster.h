#pragma once

#include "color.h"
#include "image.h"
#include "shapes.h"

#include <functional>

namespace wiz::mkart {

// Colour of a fill at a point; lets one fill carry a gradient.
using Paint = std::function<Color(double, double)>;

Paint solid(Color c);
// Colour c0 at p0 changing evenly to c1 at p1, constant beyond both ends.
Paint linear_gradient(Pt p0, Color c0, Pt p1, Color c1);
// Colour inner at the centre changing to outer at radius r.
Paint radial_gradient(Pt centre, double r, Color inner, Color outer);

// Anti-aliased fill: each pixel is covered by the share of its 4 x 4 samples
// that fall inside the shape.
void fill(Image& img, const Shape& shape, const Paint& paint);
void fill(Image& img, const Shape& shape, Color c);

// Hard-edged fill: a pixel belongs to the shape when its centre does. Used for
// window outlines, which must be exactly the same in a mask and its skin.
void fill_hard(Image& img, const Shape& shape, Color c);

// Paints every pixel whose centre lies outside the shape with c.
void clear_outside(Image& img, const Shape& shape, Color c);

}  // namespace wiz::mkart
