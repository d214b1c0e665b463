/*
 * Paints the label back to front in the local units of the Frame: paper and brand strip, then the
 * three lines, then the barcode. Later fills cover earlier ones, so the order matters. line_top
 * places the lines here and also feeds sticker_line_y, which keeps outside pointers aligned with
 * the drawing.
 */
#include "sticker.h"

#include "glyphs.h"
#include "palette.h"
#include "raster.h"

namespace wiz::mkart {

namespace pal = palette;

namespace {

constexpr double line_top[3] = {14.0, 38.0, 62.0};
constexpr int value_length[3] = {11, 13, 8};

// Thin and thick bars of the barcode, in units of one thin bar.
constexpr int barcode[] = {1, 1, 2, 1, 1, 3, 2, 1, 1, 2, 3, 1, 1, 1, 2, 2, 1, 3, 1, 1, 2, 1};

}  // namespace

// 9 below the line's top is the middle of its value blocks, which span y + 3 to y + 15. Any value
// but key gives the first line: 23, against 47 for key.
double sticker_line_y(StickerLine line) { return line == StickerLine::key ? line_top[1] + 9.0 : line_top[0] + 9.0; }

void draw_sticker(Image& img, const Frame& f, StickerLine highlighted) {
    const Shape body = f.rrect(0, 0, 300, 94, 8);
    fill(img, f.rrect(-1.5, -1.5, 303, 97, 9.5), pal::grey_300);
    fill(img, body, hex(0xFAFAF6));
    // Cutting the strip out of the body's shape keeps its left corners round and its right edge
    // straight.
    fill(img, intersect(f.rrect(0, 0, 300, 94, 8), f.rect(0, 0, 46, 94)), pal::dark_blue);
    // Little box picture in the brand strip.
    fill(img, f.rrect(9, 40, 28, 14, 4), pal::white);
    fill(img, f.circle(16, 47, 2), pal::green);
    fill(img, f.rrect(22, 46, 10, 2, 1), pal::grey_300);

    for (int i = 0; i < 3; ++i) {
        const double y = line_top[i];
        const bool hot =
            (i == 0 && highlighted == StickerLine::network_name) || (i == 1 && highlighted == StickerLine::key);
        // Two nested pills leave an orange rim 2.5 wide. The third line is never hot, as no
        // StickerLine value stands for it.
        if (hot) {
            fill(img, f.rrect(52, y - 4, 182, 26, 7), pal::orange);
            fill(img, f.rrect(54.5, y - 1.5, 177, 21, 5), pal::pale_orange);
        }
        if (i == 0) {
            draw_wifi(img, f.p(63, y + 15), f.len(13), -90.0, hot ? pal::orange : pal::grey_500);
        } else if (i == 1) {
            draw_key(img, f.p(55, y + 9), f.len(17), hot ? pal::orange : pal::grey_500);
        } else {
            fill(img, f.rrect(56, y + 4, 14, 10, 2), pal::grey_300);
        }
        fill(img, f.rrect(78, y + 6, 26, 6, 3), pal::grey_300);
        const Color chars = hot ? pal::grey_900 : pal::grey_700;
        for (int c = 0; c < value_length[i]; ++c) {
            // Blocks 7 wide every 9 leave gaps of 2. The longest value, 13 blocks, ends at 110 +
            // 108 + 7 = 225, inside the highlight that ends at 234.
            fill(img, f.rrect(110.0 + 9.0 * c, y + 3, 7, 12, 2), chars);
        }
    }

    // Even entries are bars and odd ones gaps, so x advances for both. The 34 units take 37.4,
    // from 244 to 281.4.
    double x = 244.0;
    for (std::size_t i = 0; i < sizeof barcode / sizeof barcode[0]; ++i) {
        const double w = 1.1 * barcode[i];
        if (i % 2 == 0) {
            fill(img, f.rect(x, 14, w, 56), pal::grey_900);
        }
        x += w;
    }
    fill(img, f.rrect(244, 76, 44, 5, 2.5), pal::grey_300);
}

}  // namespace wiz::mkart
