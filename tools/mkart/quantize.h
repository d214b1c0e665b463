#pragma once

#include "image.h"

namespace wiz::mkart {

// The picture in at most max_colours colours (2..256), so that it is stored
// with a colour table. A picture already within the limit comes back as it is.
// Otherwise:
//   - the colours the drawing fills large areas with (each covering at least
//     1/1024 of the picture, the most used first, at most half the table) are
//     kept exactly;
//   - the rest (anti-aliased edges, gradient steps) are split into boxes,
//     always cutting the box with the largest colour error where the cut
//     lowers it most, and each box stands for its pixels' mean colour;
//   - every pixel takes the nearest colour of the table (no dithering).
// Exact sums and fixed tie-breaks: the same picture always gives the same
// result. The reduced picture is opaque.
Image limit_colours(const Image& img, int max_colours = 256);

}  // namespace wiz::mkart
