#include "win32/ui/gdi_cache.h"

#include "win32/platform/wide_text.h"

namespace wiz::win32 {

GdiCache::~GdiCache() {
    for (auto& [k, f] : fonts_) DeleteObject(f);
    for (auto& [k, b] : brushes_) DeleteObject(b);
}

HFONT GdiCache::Font(const std::string& name, int pixels, bool bold, bool underline, bool italic) {
    if (pixels <= 0) pixels = 11;
    auto key = std::make_tuple(name, pixels, bold, underline, italic);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    std::wstring face = Wide(name.empty() ? std::string("Tahoma") : name);
    if (face.size() >= LF_FACESIZE) face.resize(LF_FACESIZE - 1);
    HFONT f = CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, underline, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                          face.c_str());
    if (!f) f = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts_[key] = f;
    return f;
}

HBRUSH GdiCache::Brush(ui::Color color) {
    auto it = brushes_.find(color);
    if (it != brushes_.end()) return it->second;
    HBRUSH b = CreateSolidBrush(ToColorRef(color));
    brushes_[color] = b;
    return b;
}

}  // namespace wiz::win32
