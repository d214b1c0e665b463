#pragma once

#include "color.h"
#include "image.h"
#include "shapes.h"

#include <vector>

namespace wiz::mkart {

// Small symbols drawn from shapes (pictures carry no words). Sizes are the
// glyph's overall height or radius in pixels.

// Check mark centred on c, about size wide.
void draw_check(Image& img, Pt c, double size, Color colour);
// Exclamation mark centred on c, height tall.
void draw_exclamation(Image& img, Pt c, double height, Color colour);
// Diagonal cross centred on c, arms reaching size/2 from the centre.
void draw_cross(Image& img, Pt c, double size, double stroke, Color colour);
// Wi-Fi symbol: a dot at c and three arcs of outer radius up to radius, opening
// towards direction (degrees, -90 = up). Arcs beyond 'lit' are drawn in dim.
void draw_wifi(Image& img, Pt c, double radius, double direction, Color colour, int lit = 3,
               Color dim = Color{0, 0, 0, 0});
// A key lying flat, ring on the left, length long.
void draw_key(Image& img, Pt left, double length, Color colour);
// Pairing symbol: two arrows chasing each other round a circle.
void draw_pairing(Image& img, Pt c, double radius, Color colour);
// Arrow from a to b with a triangular head.
void draw_arrow(Image& img, Pt a, Pt b, double stroke, Color colour);
// Soft shadow on the ground, an ellipse fading out.
void draw_shadow(Image& img, Pt c, double rx, double ry);
// Triangle with rounded corners: the corners given are those of the sharp
// triangle inside, inflated by radius.
Shape rounded_triangle(Pt a, Pt b, Pt c, double radius);

}  // namespace wiz::mkart
