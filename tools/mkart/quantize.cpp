/*
 * Reduces a picture to a limited colour table. limit_colours counts the pixels of each colour,
 * reserves table places for large fills, and puts the rest in one box that split keeps dividing.
 * The means of the boxes complete the table, and each pixel is then mapped to its nearest entry.
 * Integer sums and fixed tie-breaks keep the result repeatable, which the byte-for-byte comparison
 * of the generated files relies on.
 */
#include "quantize.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace wiz::mkart {

namespace {

// Weight of red, green and blue in colour distances: the eye tells greens
// apart best, reds least.
constexpr std::array<std::int64_t, 3> channel_weight = {2, 4, 3};

// One distinct colour and the number of pixels that have it.
struct Entry {
    std::array<int, 3> c{};
    std::int64_t count = 0;
};

// Packs levels of 0..255 as 0xRRGGBB. Different colours get different keys, so the key can also
// settle ties when sorting.
std::uint32_t key(const std::array<int, 3>& c) {
    return static_cast<std::uint32_t>(c[0]) << 16 | static_cast<std::uint32_t>(c[1]) << 8 |
           static_cast<std::uint32_t>(c[2]);
}

// Pixel-weighted sums of a set of colours.
struct Sums {
    // Pixel count, then per channel the sum of the levels and the sum of their squares; these are
    // enough for both mean and error without revisiting the pixels.
    std::int64_t w = 0;
    std::array<std::int64_t, 3> s{};
    std::array<std::int64_t, 3> q{};

    void add(const Entry& e) {
        w += e.count;
        for (int k = 0; k < 3; ++k) {
            s[k] += e.count * e.c[k];
            q[k] += e.count * e.c[k] * e.c[k];
        }
    }

    // Requires o to be built from a subset of the same entries; the result then describes the
    // remaining ones.
    Sums minus(const Sums& o) const {
        Sums r;
        r.w = w - o.w;
        for (int k = 0; k < 3; ++k) {
            r.s[k] = s[k] - o.s[k];
            r.q[k] = q[k] - o.q[k];
        }
        return r;
    }

    // Summed weighted squared distance of the pixels to their mean colour.
    // The sums are exact integers well within a double's 53 bits.
    double error() const {
        if (w == 0) {
            return 0.0;
        }
        // Uses sum((x - mean)^2) = q - s^2 / w. One pixel of level 10 and one of 14 give s 24, q
        // 296 and 296 - 288 = 8, which is then multiplied by the channel's weight.
        double e = 0.0;
        for (int k = 0; k < 3; ++k) {
            const double s2 = static_cast<double>(s[k]) * static_cast<double>(s[k]);
            e += static_cast<double>(channel_weight[static_cast<std::size_t>(k)]) *
                 (static_cast<double>(q[k]) - s2 / static_cast<double>(w));
        }
        return e;
    }

    // The mean colour, rounded to the nearest level.
    std::array<int, 3> mean() const {
        // Adding half the divisor rounds in integers: s 5 and w 2 give 12 / 4 = 3 for a mean of
        // 2.5. The count w must not be zero, which the caller checks.
        std::array<int, 3> m{};
        for (int k = 0; k < 3; ++k) {
            m[static_cast<std::size_t>(k)] = static_cast<int>((2 * s[k] + w) / (2 * w));
        }
        return m;
    }
};

struct ColourBox {
    std::vector<Entry> entries;
    Sums sums;
    double error = 0.0;
};

ColourBox make_box(std::vector<Entry> entries) {
    ColourBox box;
    box.entries = std::move(entries);
    for (const Entry& e : box.entries) {
        box.sums.add(e);
    }
    box.error = box.sums.error();
    return box;
}

// Cuts the box in two along the channel and at the place that leave the least
// error; false when all its pixels have one colour.
bool split(const ColourBox& box, ColourBox* low, ColourBox* high) {
    if (box.entries.size() < 2) {
        return false;
    }
    double best = std::numeric_limits<double>::max();
    int best_axis = -1;
    std::size_t best_cut = 0;
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Entry> sorted = box.entries;
        // std::sort does not keep equal elements in order, so the key decides among equal levels
        // and makes the order unique.
        std::sort(sorted.begin(), sorted.end(), [axis](const Entry& a, const Entry& b) {
            const auto k = static_cast<std::size_t>(axis);
            return a.c[k] != b.c[k] ? a.c[k] < b.c[k] : key(a.c) < key(b.c);
        });
        Sums left;
        for (std::size_t i = 1; i < sorted.size(); ++i) {
            left.add(sorted[i - 1]);
            const auto k = static_cast<std::size_t>(axis);
            // Cuts fall only between different levels, so colours equal on this channel stay on
            // the same side.
            if (sorted[i - 1].c[k] == sorted[i].c[k]) {
                continue;
            }
            // The right side comes from subtraction, so each channel needs a single pass after
            // sorting.
            const double e = left.error() + box.sums.minus(left).error();
            // Strictly less: on a tie the earlier channel, then the lower cut, wins.
            if (e < best) {
                best = e;
                best_axis = axis;
                best_cut = i;
            }
        }
    }
    if (best_axis < 0) {
        return false;
    }
    // Must sort exactly as in the search above, because best_cut is a position in that order.
    std::vector<Entry> sorted = box.entries;
    std::sort(sorted.begin(), sorted.end(), [best_axis](const Entry& a, const Entry& b) {
        const auto k = static_cast<std::size_t>(best_axis);
        return a.c[k] != b.c[k] ? a.c[k] < b.c[k] : key(a.c) < key(b.c);
    });
    const auto cut = static_cast<std::ptrdiff_t>(best_cut);
    *low = make_box(std::vector<Entry>(sorted.begin(), sorted.begin() + cut));
    *high = make_box(std::vector<Entry>(sorted.begin() + cut, sorted.end()));
    return true;
}

std::int64_t distance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    std::int64_t d = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::int64_t v = a[k] - b[k];
        d += channel_weight[k] * v * v;
    }
    return d;
}

}  // namespace

Image limit_colours(const Image& img, int max_colours) {
    std::map<std::uint32_t, std::int64_t> histogram;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Color c = img.at(x, y);
            // Alpha is left out of the key, so colours differing only in alpha count as one.
            ++histogram[key({c.r, c.g, c.b})];
        }
    }
    const auto limit = static_cast<std::size_t>(std::clamp(max_colours, 2, 256));
    if (histogram.size() <= limit) {
        return img;
    }

    std::vector<Entry> colours;
    // The map runs in ascending key order; the stable sort below relies on this to put the lower
    // value first among equal counts.
    for (const auto& [rgb, count] : histogram) {
        colours.push_back(Entry{
            {static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF)}, count});
    }
    // Fill colours: the most used first, the lower value on a tie.
    std::vector<Entry> by_use = colours;
    std::stable_sort(by_use.begin(), by_use.end(), [](const Entry& a, const Entry& b) { return a.count > b.count; });
    const std::int64_t pixels = static_cast<std::int64_t>(img.width()) * img.height();
    // Rounds 1/1024 of the pixels up: 400 x 200 is 80000 pixels, so a fill colour needs at least
    // 79.
    const std::int64_t fill_count = (pixels + 1023) / 1024;
    std::vector<std::array<int, 3>> table;
    std::vector<Entry> rest;
    for (const Entry& e : by_use) {
        // Stopping at half the table keeps room for boxes; further large colours join the rest.
        if (e.count >= fill_count && table.size() < limit / 2) {
            table.push_back(e.c);
        } else {
            rest.push_back(e);
        }
    }

    // The other colours, in boxes.
    std::vector<ColourBox> boxes;
    boxes.push_back(make_box(std::move(rest)));
    // Each split replaces one box with two, so the total grows by one and stops at the limit.
    while (table.size() + boxes.size() < limit) {
        // The value boxes.size() means that no box with at least two colours has been found.
        std::size_t worst = boxes.size();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].entries.size() > 1 && (worst == boxes.size() || boxes[i].error > boxes[worst].error)) {
                worst = i;
            }
        }
        ColourBox low;
        ColourBox high;
        if (worst == boxes.size() || !split(boxes[worst], &low, &high)) {
            break;
        }
        boxes[worst] = std::move(low);
        boxes.push_back(std::move(high));
    }
    for (const ColourBox& box : boxes) {
        if (box.sums.w > 0) {
            table.push_back(box.sums.mean());
        }
    }

    // Each colour to the nearest entry of the table, the first on a tie.
    std::map<std::uint32_t, Color> nearest;
    // Works once per distinct colour, not per pixel. A fill colour kept in the table has distance
    // 0 to itself and so comes out unchanged.
    for (const Entry& e : colours) {
        std::size_t best = 0;
        std::int64_t best_d = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const std::int64_t d = distance(e.c, table[i]);
            if (d < best_d) {
                best_d = d;
                best = i;
            }
        }
        const auto& t = table[best];
        nearest[key(e.c)] = Color{static_cast<std::uint8_t>(t[0]), static_cast<std::uint8_t>(t[1]),
                                  static_cast<std::uint8_t>(t[2]), 255};
    }
    Image out(img.width(), img.height(), Color{});
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Color c = img.at(x, y);
            // The lookup cannot miss, since every pixel's colour was counted in the histogram.
            out.set(x, y, nearest.at(key({c.r, c.g, c.b})));
        }
    }
    return out;
}

}  // namespace wiz::mkart
