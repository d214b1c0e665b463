#include "win32/ui/window_region.h"

#include <cstring>
#include <vector>

#include "win32/ui/dib_image.h"

namespace wiz::win32 {

namespace {

// ExtCreateRegion takes the rectangles in batches of this many.
constexpr std::size_t kBatch = 2000;

HRGN MakeRegion(const std::vector<RECT>& rects, std::size_t from, std::size_t count) {
    std::vector<char> buf(sizeof(RGNDATAHEADER) + count * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(buf.data());
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(count);
    data->rdh.nRgnSize = static_cast<DWORD>(count * sizeof(RECT));
    RECT bounds = rects[from];
    for (std::size_t i = from; i < from + count; ++i) {
        const RECT& r = rects[i];
        if (r.left < bounds.left) bounds.left = r.left;
        if (r.top < bounds.top) bounds.top = r.top;
        if (r.right > bounds.right) bounds.right = r.right;
        if (r.bottom > bounds.bottom) bounds.bottom = r.bottom;
    }
    data->rdh.rcBound = bounds;
    std::memcpy(data->Buffer, &rects[from], count * sizeof(RECT));
    return ExtCreateRegion(nullptr, static_cast<DWORD>(buf.size()), data);
}

}  // namespace

HRGN RegionFromMask(const DibImage& mask, std::uint32_t mask_color) {
    // Runs that continue one of the row above with the same ends grow it, so a
    // plain rectangular part of the mask stays one rectangle.
    std::vector<RECT> rects;
    std::vector<std::size_t> above, current;  // indices of the runs ending at the row above / this row
    for (int y = 0; y < mask.Height(); ++y) {
        current.clear();
        std::size_t k = 0;
        int x = 0;
        while (x < mask.Width()) {
            while (x < mask.Width() && mask.Pixel(x, y) == mask_color) ++x;
            int start = x;
            while (x < mask.Width() && mask.Pixel(x, y) != mask_color) ++x;
            if (x == start) continue;
            while (k < above.size() && rects[above[k]].left < start) ++k;
            if (k < above.size() && rects[above[k]].left == start && rects[above[k]].right == x) {
                rects[above[k]].bottom = y + 1;
                current.push_back(above[k]);
            } else {
                rects.push_back(RECT{start, y, x, y + 1});
                current.push_back(rects.size() - 1);
            }
        }
        above.swap(current);
    }
    if (rects.empty()) return nullptr;
    HRGN region = nullptr;
    for (std::size_t from = 0; from < rects.size(); from += kBatch) {
        std::size_t count = rects.size() - from < kBatch ? rects.size() - from : kBatch;
        HRGN part = MakeRegion(rects, from, count);
        if (!part) continue;
        if (!region) {
            region = part;
        } else {
            CombineRgn(region, region, part, RGN_OR);
            DeleteObject(part);
        }
    }
    return region;
}

}  // namespace wiz::win32
