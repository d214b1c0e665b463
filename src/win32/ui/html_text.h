#pragma once
// HTML-capable labels drawn with GDI, from the runs of the model's reader
// (ui/html_text.h), so that the painted text and the window text are one
// text: runs laid out in lines, wrapped at the box's width, then painted.
#include "win32/platform/windows_api.h"

#include <string>
#include <vector>

#include "ui/html_text.h"

namespace wiz::win32 {

class GdiCache;

// Neighbouring runs of one style on one line, painted as one string (so that
// the font's own spacing applies between them).
struct HtmlPiece {
    std::wstring text;
    ui::Font font;
    bool italic = false;
    int x = 0;  // from the box's left
    int width = 0;
    int ascent = 0;  // of the piece's font
};

struct HtmlLine {
    std::vector<HtmlPiece> pieces;
    int ascent = 0;
    int descent = 0;
    bool wrapped = false;  // the line goes on from the one before (no break in the text)
};

// The lines of `runs` in a box `width` pixels wide, measured on `dc`.
// Spaces that end a wrapped line stay on it, unseen.
std::vector<HtmlLine> LayoutHtml(HDC dc, GdiCache& gdi, const std::vector<ui::HtmlRun>& runs, const ui::Font& base,
                                 int width);

// Draws `html` in `box`, wrapping lines at its width; returns the height used.
int DrawHtml(HDC dc, GdiCache& gdi, const std::string& html, const ui::Font& base, const RECT& box,
             bool enabled = true);

}  // namespace wiz::win32
