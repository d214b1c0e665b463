#include "win32/ui/dib_image.h"

#include <cstring>

namespace wiz::win32 {

namespace {

constexpr int kMaxSide = 8192;

std::uint32_t Le32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at])) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 2])) << 16) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24);
}

std::uint16_t Le16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

// Checks the headers against the file size so that GDI never reads past the bytes.
bool Plausible(const std::string& b, int* width, int* height) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
    std::uint32_t off_bits = Le32(b, 10);
    std::uint32_t header = Le32(b, 14);
    std::int64_t w = 0, h = 0;
    unsigned bpp = 0, compression = 0, colors = 0;
    if (header == 12) {
        w = Le16(b, 18);
        h = Le16(b, 20);
        bpp = Le16(b, 24);
    } else if (header >= 40 && b.size() >= 14 + 40) {
        w = static_cast<std::int32_t>(Le32(b, 18));
        h = static_cast<std::int32_t>(Le32(b, 22));
        bpp = Le16(b, 28);
        compression = Le32(b, 30);
        colors = Le32(b, 46);
    } else {
        return false;
    }
    if (h < 0) h = -h;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    if (compression != BI_RGB && compression != BI_BITFIELDS) return false;
    std::uint64_t palette_entry = header == 12 ? 3 : 4;
    std::uint64_t palette = bpp <= 8 ? (colors ? colors : (1u << bpp)) * palette_entry : 0;
    if (palette > 256 * 4) return false;
    std::uint64_t masks = compression == BI_BITFIELDS && header == 40 ? 12 : 0;
    if (14 + static_cast<std::uint64_t>(header) + masks + palette > b.size()) return false;
    std::uint64_t stride = ((static_cast<std::uint64_t>(w) * bpp + 31) / 32) * 4;
    if (off_bits >= b.size() || stride * h > b.size() - off_bits) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

}  // namespace

std::shared_ptr<DibImage> DibImage::FromBmp(const std::string& bytes) {
    int w = 0, h = 0;
    if (!Plausible(bytes, &w, &h)) return nullptr;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (bmp && bits) {
        const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes.data() + 14);
        const void* src = bytes.data() + Le32(bytes, 10);
        ok = SetDIBits(screen, bmp, 0, static_cast<UINT>(h), src, info, DIB_RGB_COLORS) != 0;
    }
    ReleaseDC(nullptr, screen);
    if (!ok) {
        if (bmp) DeleteObject(bmp);
        return nullptr;
    }
    GdiFlush();
    std::shared_ptr<DibImage> img(new DibImage());
    img->bitmap_ = bmp;
    img->pixels_ = static_cast<const std::uint32_t*>(bits);
    img->width_ = w;
    img->height_ = h;
    return img;
}

DibImage::~DibImage() {
    if (bitmap_) DeleteObject(bitmap_);
}

void DibImage::Draw(HDC dc, const RECT& dst, const RECT& src) const {
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, bitmap_);
    int dw = dst.right - dst.left, dh = dst.bottom - dst.top;
    int sw = src.right - src.left, sh = src.bottom - src.top;
    if (dw == sw && dh == sh) {
        BitBlt(dc, dst.left, dst.top, dw, dh, mem, src.left, src.top, SRCCOPY);
    } else {
        int mode = SetStretchBltMode(dc, HALFTONE);
        POINT org;
        SetBrushOrgEx(dc, 0, 0, &org);
        StretchBlt(dc, dst.left, dst.top, dw, dh, mem, src.left, src.top, sw, sh, SRCCOPY);
        SetBrushOrgEx(dc, org.x, org.y, nullptr);
        SetStretchBltMode(dc, mode);
    }
    SelectObject(mem, old);
    DeleteDC(mem);
}

void DibImage::DrawTransparent(HDC dc, const RECT& dst, const RECT& src, std::uint32_t key) const {
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, bitmap_);
    COLORREF ref = RGB((key >> 16) & 0xFF, (key >> 8) & 0xFF, key & 0xFF);
    TransparentBlt(dc, dst.left, dst.top, dst.right - dst.left, dst.bottom - dst.top, mem, src.left, src.top,
                   src.right - src.left, src.bottom - src.top, ref);
    SelectObject(mem, old);
    DeleteDC(mem);
}

}  // namespace wiz::win32
