#include "win32/ui/html_text.h"

#include <algorithm>

#include "win32/platform/wide_text.h"
#include "win32/ui/gdi_cache.h"

namespace wiz::win32 {

namespace {

// A run placed on its line.
struct Placed {
    const ui::HtmlRun* run;
    std::wstring text;
    int x;
    int width;
    int ascent;
};

struct PlacedLine {
    std::vector<Placed> runs;
    int ascent = 0;
    int descent = 0;
    bool wrapped = false;
};

bool SameStyle(const ui::HtmlRun& a, const ui::HtmlRun& b) { return a.font == b.font && a.italic == b.italic; }

class Layout {
public:
    Layout(HDC dc, GdiCache& gdi) : dc_(dc), gdi_(gdi) {}

    std::vector<PlacedLine> Run(const std::vector<ui::HtmlRun>& runs, const ui::HtmlRun& base_style, int width) {
        lines_.assign(1, PlacedLine{});
        x_ = 0;
        wrap_indent_ = 0;
        const ui::HtmlRun* last_style = runs.empty() ? &base_style : &runs.front();
        for (const ui::HtmlRun& r : runs) {
            last_style = &r;
            switch (r.kind) {
                case ui::HtmlRun::Break: NewLine(false, r); break;
                case ui::HtmlRun::Indent:
                    x_ = std::max(x_, r.indent);
                    wrap_indent_ = r.indent;
                    break;
                case ui::HtmlRun::Bullet: {
                    std::wstring text = Wide(r.text);
                    int w = Measure(r, text);
                    Place(r, std::move(text), w);
                    // The item's text goes on after a gap, and its wrapped lines under it.
                    x_ += std::max(4, r.font.size / 2);
                    wrap_indent_ = x_;
                    break;
                }
                case ui::HtmlRun::Space: {
                    // No space opens a wrapped line.
                    if (lines_.back().wrapped && lines_.back().runs.empty()) break;
                    std::wstring text = Wide(r.text);
                    int w = Measure(r, text);
                    Place(r, std::move(text), w);
                    break;
                }
                case ui::HtmlRun::Word: {
                    std::wstring text = Wide(r.text);
                    int w = Measure(r, text);
                    const auto& placed = lines_.back().runs;
                    bool has_word = std::any_of(placed.begin(), placed.end(),
                                                [](const Placed& p) { return p.run->kind == ui::HtmlRun::Word; });
                    // Spaces that end the line stay on it, unseen.
                    if (x_ + w > width && has_word) NewLine(true, r);
                    Place(r, std::move(text), w);
                    break;
                }
            }
        }
        if (lines_.back().ascent == 0) Grow(lines_.back(), *last_style);
        return std::move(lines_);
    }

private:
    void Select(const ui::HtmlRun& r) {
        SelectObject(dc_, gdi_.Font(r.font.name, r.font.size, r.font.bold, r.font.underline, r.italic));
    }
    int Measure(const ui::HtmlRun& r, const std::wstring& text) {
        Select(r);
        SIZE sz{};
        GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &sz);
        return static_cast<int>(sz.cx);
    }
    int Grow(PlacedLine& l, const ui::HtmlRun& r) {
        Select(r);
        TEXTMETRICW tm;
        GetTextMetricsW(dc_, &tm);
        l.ascent = std::max(l.ascent, static_cast<int>(tm.tmAscent));
        l.descent = std::max(l.descent, static_cast<int>(tm.tmDescent));
        return tm.tmAscent;
    }
    void Place(const ui::HtmlRun& r, std::wstring text, int w) {
        int asc = Grow(lines_.back(), r);
        lines_.back().runs.push_back(Placed{&r, std::move(text), x_, w, asc});
        x_ += w;
    }
    void NewLine(bool wrap, const ui::HtmlRun& style) {
        // An empty line is as high as the style of what ends it.
        if (lines_.back().runs.empty() && lines_.back().ascent == 0) Grow(lines_.back(), style);
        lines_.emplace_back();
        lines_.back().wrapped = wrap;
        x_ = wrap ? wrap_indent_ : 0;
        if (!wrap) wrap_indent_ = 0;
    }

    HDC dc_;
    GdiCache& gdi_;
    std::vector<PlacedLine> lines_;
    int x_ = 0;
    int wrap_indent_ = 0;
};

}  // namespace

std::vector<HtmlLine> LayoutHtml(HDC dc, GdiCache& gdi, const std::vector<ui::HtmlRun>& runs, const ui::Font& base,
                                 int width) {
    ui::HtmlRun base_style;
    base_style.font = base;
    HGDIOBJ old_font = SelectObject(dc, gdi.Font(base));
    std::vector<PlacedLine> placed = Layout(dc, gdi).Run(runs, base_style, width);
    SelectObject(dc, old_font);

    std::vector<HtmlLine> lines;
    lines.reserve(placed.size());
    for (const PlacedLine& pl : placed) {
        HtmlLine line;
        line.ascent = pl.ascent;
        line.descent = pl.descent;
        line.wrapped = pl.wrapped;
        for (std::size_t i = 0; i < pl.runs.size();) {
            const Placed& first = pl.runs[i];
            HtmlPiece piece{first.text, first.run->font, first.run->italic, first.x, first.width, first.ascent};
            int end = first.x + first.width;
            std::size_t j = i + 1;
            bool bullet = first.run->kind == ui::HtmlRun::Bullet;
            while (!bullet && j < pl.runs.size()) {
                const Placed& next = pl.runs[j];
                if (next.run->kind == ui::HtmlRun::Bullet || next.x != end || !SameStyle(*next.run, *first.run)) break;
                piece.text += next.text;
                end = next.x + next.width;
                piece.width = end - piece.x;
                ++j;
            }
            line.pieces.push_back(std::move(piece));
            i = j;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

int DrawHtml(HDC dc, GdiCache& gdi, const std::string& html, const ui::Font& base, const RECT& box, bool enabled) {
    std::vector<ui::HtmlRun> runs = ui::ReadHtml(html, base);
    std::vector<HtmlLine> lines = LayoutHtml(dc, gdi, runs, base, box.right - box.left);
    HGDIOBJ old_font = SelectObject(dc, gdi.Font(base));
    int old_mode = SetBkMode(dc, TRANSPARENT);
    int y = box.top;
    for (const HtmlLine& l : lines) {
        if (y >= box.bottom) break;
        for (const HtmlPiece& p : l.pieces) {
            SelectObject(dc, gdi.Font(p.font.name, p.font.size, p.font.bold, p.font.underline, p.italic));
            SetTextColor(dc, enabled ? ToColorRef(p.font.color) : GetSysColor(COLOR_GRAYTEXT));
            TextOutW(dc, box.left + p.x, y + l.ascent - p.ascent, p.text.c_str(), static_cast<int>(p.text.size()));
        }
        y += l.ascent + l.descent;
    }
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_font);
    return y - box.top;
}

}  // namespace wiz::win32
