#include "win32/ui/html_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/text.h"
#include "win32/platform/wide_text.h"
#include "win32/ui/gdi_cache.h"

namespace wiz::win32 {

namespace {

struct Tag {
    std::string name;  // upper case, without "/"
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attrs;  // names in upper case
};

bool ParseTag(const std::string& html, std::size_t at, std::size_t* end, Tag* tag) {
    // A tag starts with a letter or "/" + letter right after "<".
    std::size_t i = at + 1;
    if (i < html.size() && html[i] == '/') {
        tag->closing = true;
        ++i;
    }
    if (i >= html.size() || !std::isalpha(static_cast<unsigned char>(html[i]))) return false;
    std::size_t close = html.find('>', i);
    if (close == std::string::npos) return false;
    std::size_t j = i;
    while (j < close && std::isalnum(static_cast<unsigned char>(html[j]))) ++j;
    tag->name = UpperCase(html.substr(i, j - i));
    while (j < close) {
        while (j < close && (std::isspace(static_cast<unsigned char>(html[j])) || html[j] == '/')) ++j;
        std::size_t n = j;
        while (j < close && html[j] != '=' && !std::isspace(static_cast<unsigned char>(html[j]))) ++j;
        std::string name = UpperCase(html.substr(n, j - n));
        std::string value;
        while (j < close && std::isspace(static_cast<unsigned char>(html[j]))) ++j;
        if (j < close && html[j] == '=') {
            ++j;
            while (j < close && std::isspace(static_cast<unsigned char>(html[j]))) ++j;
            if (j < close && (html[j] == '"' || html[j] == '\'')) {
                char q = html[j++];
                std::size_t v = j;
                while (j < close && html[j] != q) ++j;
                value = html.substr(v, j - v);
                if (j < close) ++j;
            } else {
                std::size_t v = j;
                while (j < close && !std::isspace(static_cast<unsigned char>(html[j]))) ++j;
                value = html.substr(v, j - v);
            }
        }
        if (!name.empty()) tag->attrs.emplace_back(name, value);
    }
    *end = close + 1;
    return true;
}

const std::string* Attr(const Tag& tag, const char* name) {
    for (auto& [n, v] : tag.attrs)
        if (n == name) return &v;
    return nullptr;
}

// "&amp;" and friends; false when `at` does not start an entity.
bool ParseEntity(const std::string& html, std::size_t at, std::size_t* end, std::string* out) {
    std::size_t semi = html.find(';', at);
    if (semi == std::string::npos || semi - at > 10) return false;
    std::string ent = html.substr(at + 1, semi - at - 1);
    std::string lower = LowerCase(ent);
    char32_t cp = 0;
    if (lower == "amp") cp = '&';
    else if (lower == "lt") cp = '<';
    else if (lower == "gt") cp = '>';
    else if (lower == "quot") cp = '"';
    else if (lower == "apos") cp = '\'';
    else if (lower == "nbsp") cp = 0xA0;
    else if (lower == "euro") cp = 0x20AC;
    else if (lower == "copy") cp = 0xA9;
    else if (ent.size() > 1 && ent[0] == '#') {
        char* stop = nullptr;
        unsigned long v = ent[1] == 'x' || ent[1] == 'X' ? std::strtoul(ent.c_str() + 2, &stop, 16)
                                                         : std::strtoul(ent.c_str() + 1, &stop, 10);
        if (!stop || *stop || v == 0 || v > 0x10FFFF) return false;
        cp = static_cast<char32_t>(v);
    } else {
        return false;
    }
    out->clear();
    AppendUtf8(*out, cp);
    *end = semi + 1;
    return true;
}

struct StyleState {
    ui::Font base;
    int bold = 0, italic = 0, underline = 0;
    std::vector<ui::Font> fonts;  // <FONT> stack

    ui::Font Current() const {
        ui::Font f = fonts.empty() ? base : fonts.back();
        f.bold = f.bold || bold > 0;
        f.underline = f.underline || underline > 0;
        return f;
    }
};

class AtomBuilder {
public:
    explicit AtomBuilder(const ui::Font& base) { style_.base = base; }

    void Text(const std::string& utf8) {
        for (char32_t cp : Utf8ToCodePoints(utf8)) {
            if (cp == '\r') continue;
            if (cp == '\n') {
                Flush();
                Push(HtmlAtom::Break);
                continue;
            }
            bool space = cp == ' ' || cp == '\t';
            if (!pending_.empty() && space != pending_space_) Flush();
            pending_space_ = space;
            std::string one;
            AppendUtf8(one, space ? U' ' : (cp == 0xA0 ? U' ' : cp));
            pending_ += one;
        }
    }

    void TagSeen(const Tag& t) {
        Flush();
        const std::string& n = t.name;
        int d = t.closing ? -1 : 1;
        if (n == "B" || n == "STRONG") {
            style_.bold = std::max(0, style_.bold + d);
        } else if (n == "I" || n == "EM") {
            style_.italic = std::max(0, style_.italic + d);
        } else if (n == "U") {
            style_.underline = std::max(0, style_.underline + d);
        } else if (n == "FONT") {
            if (t.closing) {
                if (!style_.fonts.empty()) style_.fonts.pop_back();
            } else {
                ui::Font f = style_.fonts.empty() ? style_.base : style_.fonts.back();
                if (const std::string* s = Attr(t, "SIZE")) {
                    // Sizes in points, as the labels' fonts are set at design.
                    int pt = StrToIntDef(Trim(*s), 0);
                    if (pt > 0 && pt < 200) f.size = (pt * 96 + 36) / 72;
                }
                if (const std::string* c = Attr(t, "COLOR")) ParseHtmlColor(*c, &f.color);
                if (const std::string* face = Attr(t, "FACE"); face && !face->empty()) f.name = *face;
                style_.fonts.push_back(f);
            }
        } else if (n == "BR" && !t.closing) {
            Push(HtmlAtom::Break);
        } else if (n == "P") {
            if (!atoms_.empty() && atoms_.back().kind != HtmlAtom::Break) Push(HtmlAtom::Break);
            if (!t.closing) Push(HtmlAtom::Break);
        } else if (n == "LI") {
            // An item starts on a line of its own; the text's own line break ends it.
            if (!t.closing) Push(HtmlAtom::Bullet);
        } else if (n == "IND" && !t.closing) {
            HtmlAtom& a = Push(HtmlAtom::Indent);
            if (const std::string* x = Attr(t, "X")) a.indent = std::max(0, StrToIntDef(Trim(*x), 0));
        }
    }

    std::vector<HtmlAtom> Finish() {
        Flush();
        return std::move(atoms_);
    }

private:
    HtmlAtom& Push(HtmlAtom::Kind kind) {
        HtmlAtom a;
        a.kind = kind;
        a.font = style_.Current();
        a.italic = style_.italic > 0;
        atoms_.push_back(std::move(a));
        return atoms_.back();
    }
    void Flush() {
        if (pending_.empty()) return;
        HtmlAtom& a = Push(pending_space_ ? HtmlAtom::Space : HtmlAtom::Word);
        a.text = Wide(pending_);
        pending_.clear();
    }

    StyleState style_;
    std::vector<HtmlAtom> atoms_;
    std::string pending_;
    bool pending_space_ = false;
};

struct Placed {
    const HtmlAtom* atom;
    int x;
    int width;
    int ascent;
};

struct Line {
    std::vector<Placed> runs;
    int ascent = 0;
    int descent = 0;
};

}  // namespace

bool ParseHtmlColor(const std::string& text, ui::Color* color) {
    std::string t = LowerCase(Trim(text));
    if (t.empty()) return false;
    if (t[0] == '#' && t.size() == 7) {
        char* stop = nullptr;
        unsigned long v = std::strtoul(t.c_str() + 1, &stop, 16);
        if (stop && !*stop) {
            *color = static_cast<ui::Color>(v);
            return true;
        }
        return false;
    }
    if (StartsWith(t, "cl")) t = t.substr(2);
    static const std::pair<const char*, ui::Color> kNames[] = {
        {"black", 0x000000}, {"maroon", 0x800000}, {"green", 0x008000}, {"olive", 0x808000},
        {"navy", 0x000080},  {"purple", 0x800080}, {"teal", 0x008080},  {"gray", 0x808080},
        {"grey", 0x808080},  {"silver", 0xC0C0C0}, {"red", 0xFF0000},   {"lime", 0x00FF00},
        {"yellow", 0xFFFF00}, {"blue", 0x0000FF},  {"fuchsia", 0xFF00FF}, {"aqua", 0x00FFFF},
        {"white", 0xFFFFFF}, {"orange", 0xFFA500},
    };
    for (auto& [name, value] : kNames) {
        if (t == name) {
            *color = value;
            return true;
        }
    }
    return false;
}

std::vector<HtmlAtom> ParseHtml(const std::string& html, const ui::Font& base) {
    AtomBuilder b(base);
    std::string text;
    std::size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        std::size_t end = 0;
        Tag tag;
        std::string ent;
        if (c == '<' && ParseTag(html, i, &end, &tag)) {
            b.Text(text);
            text.clear();
            b.TagSeen(tag);
            i = end;
        } else if (c == '&' && ParseEntity(html, i, &end, &ent)) {
            text += ent;
            i = end;
        } else {
            text += c;
            ++i;
        }
    }
    b.Text(text);
    return b.Finish();
}

int DrawHtml(HDC dc, GdiCache& gdi, const std::string& html, const ui::Font& base, const RECT& box, bool enabled) {
    std::vector<HtmlAtom> atoms = ParseHtml(html, base);
    const int width = box.right - box.left;
    HGDIOBJ old_font = SelectObject(dc, gdi.Font(base));

    auto metrics = [&](const HtmlAtom& a, int* ascent, int* descent) {
        SelectObject(dc, gdi.Font(a.font.name, a.font.size, a.font.bold, a.font.underline, a.italic));
        TEXTMETRICW tm;
        GetTextMetricsW(dc, &tm);
        *ascent = tm.tmAscent;
        *descent = tm.tmDescent;
    };
    auto measure = [&](const HtmlAtom& a, const std::wstring& text) {
        SelectObject(dc, gdi.Font(a.font.name, a.font.size, a.font.bold, a.font.underline, a.italic));
        SIZE sz{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &sz);
        return static_cast<int>(sz.cx);
    };

    std::vector<Line> lines(1);
    int x = 0, wrap_indent = 0;
    bool wrapped_line = false;  // the current line began by wrapping
    static const HtmlAtom kNone{};
    const HtmlAtom* last_style = atoms.empty() ? &kNone : &atoms.front();
    auto grow = [&](Line& l, const HtmlAtom& a) {
        int asc = 0, desc = 0;
        metrics(a, &asc, &desc);
        l.ascent = std::max(l.ascent, asc);
        l.descent = std::max(l.descent, desc);
        return asc;
    };
    auto new_line = [&](bool wrap, const HtmlAtom& style) {
        if (lines.back().runs.empty() && lines.back().ascent == 0) grow(lines.back(), style);
        lines.emplace_back();
        x = wrap ? wrap_indent : 0;
        if (!wrap) wrap_indent = 0;
        wrapped_line = wrap;
    };
    static const std::wstring kBullet = L"\x2022";
    for (const HtmlAtom& a : atoms) {
        last_style = &a;
        switch (a.kind) {
            case HtmlAtom::Break:
                new_line(false, a);
                break;
            case HtmlAtom::Indent:
                x = std::max(x, a.indent);
                wrap_indent = a.indent;
                break;
            case HtmlAtom::Bullet: {
                if (!lines.back().runs.empty()) new_line(false, a);
                int w = measure(a, kBullet);
                int asc = grow(lines.back(), a);
                lines.back().runs.push_back(Placed{&a, x, -1, asc});
                x += w + std::max(4, a.font.size / 2);
                wrap_indent = x;
                break;
            }
            case HtmlAtom::Space: {
                if (wrapped_line && lines.back().runs.empty()) break;  // no leading space after a wrap
                int w = measure(a, a.text);
                int asc = grow(lines.back(), a);
                lines.back().runs.push_back(Placed{&a, x, w, asc});
                x += w;
                break;
            }
            case HtmlAtom::Word: {
                int w = measure(a, a.text);
                bool has_word = std::any_of(lines.back().runs.begin(), lines.back().runs.end(),
                                            [](const Placed& p) { return p.atom->kind == HtmlAtom::Word; });
                if (x + w > width && has_word) {
                    // Trailing spaces stay on the line they end, unseen.
                    new_line(true, a);
                }
                int asc = grow(lines.back(), a);
                lines.back().runs.push_back(Placed{&a, x, w, asc});
                x += w;
                break;
            }
        }
    }
    if (lines.back().ascent == 0) grow(lines.back(), *last_style);

    int old_mode = SetBkMode(dc, TRANSPARENT);
    int y = box.top;
    for (const Line& l : lines) {
        if (y >= box.bottom) break;
        // Neighbouring pieces of one style go out as one string, so that the
        // font's own spacing applies between them.
        for (std::size_t i = 0; i < l.runs.size();) {
            const Placed& first = l.runs[i];
            const HtmlAtom& a = *first.atom;
            std::wstring text = first.width < 0 ? kBullet : a.text;
            std::size_t j = i + 1;
            int end = first.x + first.width;
            while (first.width >= 0 && j < l.runs.size()) {
                const Placed& next = l.runs[j];
                const HtmlAtom& b = *next.atom;
                if (next.width < 0 || next.x != end || !(b.font == a.font) || b.italic != a.italic) break;
                text += b.text;
                end = next.x + next.width;
                ++j;
            }
            SelectObject(dc, gdi.Font(a.font.name, a.font.size, a.font.bold, a.font.underline, a.italic));
            SetTextColor(dc, enabled ? ToColorRef(a.font.color) : GetSysColor(COLOR_GRAYTEXT));
            TextOutW(dc, box.left + first.x, y + l.ascent - first.ascent, text.c_str(), static_cast<int>(text.size()));
            i = j;
        }
        y += l.ascent + l.descent;
    }
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_font);
    return y - box.top;
}

}  // namespace wiz::win32
