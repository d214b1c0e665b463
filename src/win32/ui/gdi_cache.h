#pragma once
// Fonts and brushes of the model's colours, made once and kept for the run
// (a program uses a handful of each).
#include "win32/platform/windows_api.h"

#include <map>
#include <string>
#include <tuple>

#include "ui/control.h"

namespace wiz::win32 {

inline COLORREF ToColorRef(ui::Color c) { return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

class GdiCache {
public:
    GdiCache() = default;
    ~GdiCache();
    GdiCache(const GdiCache&) = delete;
    GdiCache& operator=(const GdiCache&) = delete;

    // `pixels`: character height in pixels.
    HFONT Font(const std::string& name, int pixels, bool bold, bool underline, bool italic = false);
    HFONT Font(const ui::Font& f) { return Font(f.name, f.size, f.bold, f.underline); }
    HBRUSH Brush(ui::Color color);

private:
    std::map<std::tuple<std::string, int, bool, bool, bool>, HFONT> fonts_;
    std::map<ui::Color, HBRUSH> brushes_;
};

}  // namespace wiz::win32
