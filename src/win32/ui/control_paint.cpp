#include "win32/ui/control_paint.h"

#include <algorithm>

#include "ui/control.h"
#include "win32/platform/wide_text.h"
#include "win32/ui/control_layout.h"
#include "win32/ui/dib_image.h"
#include "win32/ui/gdi_cache.h"
#include "win32/ui/html_text.h"

namespace wiz::win32 {

namespace {

constexpr COLORREF kDisabledText = RGB(0x8C, 0x8C, 0x8C);

void Fill(HDC dc, const RECT& r, COLORREF color) {
    COLORREF old = SetBkColor(dc, color);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    SetBkColor(dc, old);
}

}  // namespace

void PaintBackground(HDC dc, const PaintContext& ctx, const ui::Control& c, const RECT& area) {
    const ui::Control* k = &c;
    int dx = 0, dy = 0;
    while (k->GetKind() != ui::Kind::Form && k->Transparent() && k->Parent()) {
        ui::Rect r = PlacedRect(*k);
        dx += r.left;
        dy += r.top;
        k = k->Parent();
    }
    Fill(dc, area, ToColorRef(k->GetColor()));
    if (k->GetKind() != ui::Kind::Form) return;
    const DibImage* skin = ctx.skin ? ctx.skin(static_cast<const ui::Form&>(*k)) : nullptr;
    if (!skin) return;
    // The part of the skin under `area`, in skin coordinates.
    RECT src{area.left + dx, area.top + dy, area.right + dx, area.bottom + dy};
    RECT img{0, 0, skin->Width(), skin->Height()};
    RECT part;
    if (!IntersectRect(&part, &src, &img)) return;
    RECT dst{part.left - dx, part.top - dy, part.right - dx, part.bottom - dy};
    skin->Draw(dc, dst, part);
}

void PaintLabel(HDC dc, const PaintContext& ctx, const ui::Control& label, const RECT& client) {
    PaintBackground(dc, ctx, label, client);
    UINT flags = DT_NOPREFIX | DT_EXPANDTABS;
    if (auto* l = dynamic_cast<const ui::Label*>(&label)) {
        if (l->WordWrap()) flags |= DT_WORDBREAK;
        if (l->Alignment() == ui::TextAlign::Center) flags |= DT_CENTER;
        if (l->Alignment() == ui::TextAlign::Right) flags |= DT_RIGHT;
    }
    std::wstring text = Wide(label.Caption());
    HGDIOBJ old = SelectObject(dc, ctx.gdi.Font(label.GetFont()));
    int mode = SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, label.Enabled() ? ToColorRef(label.GetFont().color) : kDisabledText);
    RECT r = client;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags);
    SetBkMode(dc, mode);
    SelectObject(dc, old);
}

void PaintHtmlLabel(HDC dc, const PaintContext& ctx, const ui::Control& label, const RECT& client) {
    PaintBackground(dc, ctx, label, client);
    DrawHtml(dc, ctx.gdi, label.Caption(), label.GetFont(), client, label.Enabled());
}

void PaintPicture(HDC dc, const PaintContext& ctx, const ui::Picture& picture, const DibImage* image,
                  const RECT& client) {
    PaintBackground(dc, ctx, picture, client);
    if (!image) return;
    RECT src{0, 0, image->Width(), image->Height()};
    RECT dst = client;
    if (!picture.Stretch()) {
        int left = client.left, top = client.top;
        if (picture.Center()) {
            left += (client.right - client.left - image->Width()) / 2;
            top += (client.bottom - client.top - image->Height()) / 2;
        }
        dst = RECT{left, top, left + image->Width(), top + image->Height()};
    }
    image->Draw(dc, dst, src);
}

void PaintAnimatedBitmap(HDC dc, const PaintContext& ctx, ui::AnimatedBitmap& anim, const DibImage* image,
                         const RECT& client) {
    PaintBackground(dc, ctx, anim, client);
    if (!image) return;
    ui::Rect f = anim.FrameRect(anim.FrameToPaint());
    if (f.width <= 0 || f.height <= 0) return;
    RECT src{f.left, f.top, std::min(f.left + f.width, image->Width()), std::min(f.top + f.height, image->Height())};
    if (src.left >= src.right || src.top >= src.bottom) return;
    if (anim.Transpartent()) {
        // The frame's bottom-left pixel is its transparent colour.
        image->DrawTransparent(dc, client, src, image->Pixel(src.left, src.bottom - 1));
    } else {
        image->Draw(dc, client, src);
    }
}

namespace {

struct GlassColors {
    COLORREF top1, top2, bottom1, bottom2, border, inner;
};

COLORREF Mix(COLORREF a, COLORREF b, int num, int den) {
    auto ch = [&](int shift) {
        int x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        return static_cast<COLORREF>(x + (y - x) * num / std::max(1, den)) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}

void Gradient(HDC dc, int left, int right, int top, int bottom, COLORREF from, COLORREF to) {
    int h = bottom - top;
    for (int y = top; y < bottom; ++y) {
        RECT row{left, y, right, y + 1};
        Fill(dc, row, Mix(from, to, y - top, std::max(1, h - 1)));
    }
}

}  // namespace

void PaintGlassButton(HDC dc, const PaintContext& ctx, const ui::Control& button, const RECT& client,
                      ButtonState state) {
    PaintBackground(dc, ctx, button, client);
    const int h = client.bottom - client.top;
    auto* glass = dynamic_cast<const ui::GlassButton*>(&button);
    const int diameter = 2 * (glass ? glass->Radius() : 10);
    GlassColors c;
    if (!button.Enabled()) {
        c = {RGB(0xF6, 0xF6, 0xF6), RGB(0xEC, 0xEC, 0xEC), RGB(0xDF, 0xDF, 0xDF),
             RGB(0xEA, 0xEA, 0xEA), RGB(0xB4, 0xB4, 0xB4), RGB(0xFA, 0xFA, 0xFA)};
    } else if (state.pressed) {
        c = {RGB(0xC6, 0xD6, 0xEE), RGB(0xB2, 0xC7, 0xE7), RGB(0x9D, 0xB8, 0xE2),
             RGB(0xBF, 0xD2, 0xEE), RGB(0x2F, 0x55, 0x9E), RGB(0xA9, 0xC0, 0xE4)};
    } else if (state.hot) {
        c = {RGB(0xFF, 0xFF, 0xFF), RGB(0xDD, 0xEA, 0xFB), RGB(0xB8, 0xD1, 0xF5),
             RGB(0xDB, 0xEA, 0xFD), RGB(0x3A, 0x66, 0xB8), RGB(0xFF, 0xFF, 0xFF)};
    } else {
        c = {RGB(0xFD, 0xFE, 0xFF), RGB(0xE6, 0xEE, 0xF9), RGB(0xCB, 0xDB, 0xF2),
             RGB(0xE6, 0xEF, 0xFB), RGB(0x51, 0x77, 0xB8), RGB(0xFF, 0xFF, 0xFF)};
    }
    HRGN outer = CreateRoundRectRgn(client.left, client.top, client.right + 1, client.bottom + 1, diameter, diameter);
    int saved = SaveDC(dc);
    SelectClipRgn(dc, outer);
    int mid = client.top + h / 2;
    Gradient(dc, client.left, client.right, client.top, mid, c.top1, c.top2);
    Gradient(dc, client.left, client.right, mid, client.bottom, c.bottom1, c.bottom2);
    RestoreDC(dc, saved);
    // The inner light line, then the border (the focus shows as a second, blue line).
    HRGN inner =
        CreateRoundRectRgn(client.left + 1, client.top + 1, client.right, client.bottom, diameter - 2, diameter - 2);
    HBRUSH inner_brush = CreateSolidBrush(state.focused && button.Enabled() ? RGB(0x7D, 0xA2, 0xDE) : c.inner);
    FrameRgn(dc, inner, inner_brush, 1, 1);
    DeleteObject(inner_brush);
    DeleteObject(inner);
    HBRUSH border = CreateSolidBrush(c.border);
    FrameRgn(dc, outer, border, 1, 1);
    DeleteObject(border);
    DeleteObject(outer);

    std::wstring text = Wide(button.Caption());
    HGDIOBJ old = SelectObject(dc, ctx.gdi.Font(button.GetFont()));
    int mode = SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, button.Enabled() ? ToColorRef(button.GetFont().color) : kDisabledText);
    RECT r = client;
    if (state.pressed) OffsetRect(&r, 1, 1);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SetBkMode(dc, mode);
    SelectObject(dc, old);
}

void PaintGroupBox(HDC dc, const PaintContext& ctx, const ui::Control& box, const RECT& client) {
    PaintBackground(dc, ctx, box, client);
    HGDIOBJ old_font = SelectObject(dc, ctx.gdi.Font(box.GetFont()));
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    std::wstring text = Wide(box.Caption());
    SIZE sz{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &sz);
    int line = client.top + tm.tmHeight / 2;
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0xB4, 0xC2, 0xD8));
    HGDIOBJ old_pen = SelectObject(dc, pen);
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    RoundRect(dc, client.left, line, client.right, client.bottom, 6, 6);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    DeleteObject(pen);
    if (!text.empty()) {
        RECT gap{client.left + 6, client.top, std::min<LONG>(client.left + 8 + sz.cx + 2, client.right - 2),
                 client.top + tm.tmHeight};
        PaintBackground(dc, ctx, box, gap);
        int mode = SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, box.Enabled() ? ToColorRef(box.GetFont().color) : kDisabledText);
        RECT tr{client.left + 8, client.top, client.right - 4, client.top + tm.tmHeight};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &tr, DT_SINGLELINE | DT_NOPREFIX);
        SetBkMode(dc, mode);
    }
    SelectObject(dc, old_font);
}

void PaintBevel(HDC dc, const RECT& client) {
    HBRUSH b = CreateSolidBrush(RGB(0x8F, 0xA3, 0xC0));
    FrameRect(dc, &client, b);
    DeleteObject(b);
}

void PaintBuffered(HDC dc, const RECT& area, const std::function<void(HDC)>& paint) {
    int w = area.right - area.left, h = area.bottom - area.top;
    if (w <= 0 || h <= 0) return;
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateCompatibleBitmap(dc, w, h);
    if (!mem || !bmp) {
        if (bmp) DeleteObject(bmp);
        if (mem) DeleteDC(mem);
        paint(dc);
        return;
    }
    HGDIOBJ old = SelectObject(mem, bmp);
    SetViewportOrgEx(mem, -area.left, -area.top, nullptr);
    paint(mem);
    SetViewportOrgEx(mem, 0, 0, nullptr);
    BitBlt(dc, area.left, area.top, w, h, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
}

}  // namespace wiz::win32
