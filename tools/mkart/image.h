#pragma once

#include "color.h"

#include <vector>

namespace wiz::mkart {

// A width x height canvas of RGBA pixels, row 0 at the top.
class Image {
public:
    Image(int width, int height, Color background);

    int width() const { return width_; }
    int height() const { return height_; }

    Color at(int x, int y) const;
    void set(int x, int y, Color c);

    // Draws c over the pixel with the given coverage (0..1), "source over" rule.
    void blend(int x, int y, Color c, double coverage);

    // Copies src with its top-left corner at (x, y); parts outside are dropped.
    void paste(const Image& src, int x, int y);

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace wiz::mkart
