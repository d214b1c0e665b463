#include "win32/ui/dib_image.h"

#include <cstring>

#include "ui/bmp_decode.h"

namespace wiz::win32 {

std::shared_ptr<DibImage> DibImage::FromBmp(const std::string& bytes) {
    ui::DecodedBmp decoded;
    if (!ui::DecodeBmp(bytes, &decoded)) return nullptr;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = decoded.width;
    bi.bmiHeader.biHeight = -decoded.height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bmp || !bits) {
        if (bmp) DeleteObject(bmp);
        return nullptr;
    }
    GdiFlush();
    std::memcpy(bits, decoded.pixels.data(), decoded.pixels.size() * sizeof(std::uint32_t));
    std::shared_ptr<DibImage> img(new DibImage());
    img->bitmap_ = bmp;
    img->pixels_ = static_cast<const std::uint32_t*>(bits);
    img->width_ = decoded.width;
    img->height_ = decoded.height;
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
