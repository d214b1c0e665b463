#pragma once
// The markup of the HTML-capable labels, drawn with GDI: <B>, <I>, <U>,
// <FONT size color face>, <BR>, <P>, <IND x>, <LI>, the usual entities, line
// breaks of the text itself, and word wrap at the box's width. Unknown tags
// are skipped; a "<" that does not open a tag is text ("< Précédent").
#include "win32/platform/windows_api.h"

#include <string>
#include <vector>

#include "ui/control.h"

namespace wiz::win32 {

class GdiCache;

// One piece of text in one style, as the markup gives it.
struct HtmlAtom {
    enum Kind { Word, Space, Break, Indent, Bullet } kind = Word;
    std::wstring text;
    ui::Font font;       // the style in force
    bool italic = false;
    int indent = 0;      // Indent: the x position
};

// The atoms of `html` with `base` as the starting style.
std::vector<HtmlAtom> ParseHtml(const std::string& html, const ui::Font& base);

// A colour of the markup: "#RRGGBB", "clRed"-style names or plain names.
bool ParseHtmlColor(const std::string& text, ui::Color* color);

// Draws `html` in `box`, wrapping lines at its width; returns the height used.
int DrawHtml(HDC dc, GdiCache& gdi, const std::string& html, const ui::Font& base, const RECT& box, bool enabled = true);

}  // namespace wiz::win32
