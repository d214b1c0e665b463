#include "ui/html_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <utility>

#include "base/text.h"

namespace wiz::ui {

namespace {

constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char kBulletSign[] = "\xE2\x80\xA2";  // U+2022

bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

struct Tag {
    std::string name;  // upper case, without "/"
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attrs;  // names in upper case
};

// A tag at `at` (which holds "<"); false when the "<" opens none.
bool ParseTag(const std::string& html, std::size_t at, std::size_t* end, Tag* tag) {
    std::size_t i = at + 1;
    if (i < html.size() && html[i] == '/') {
        tag->closing = true;
        ++i;
    }
    if (i >= html.size() || !IsAlpha(html[i])) return false;
    // Up to the next ">", with no "<" before it ("<a < b>": the first "<" is
    // text). The search stops at the next "<" either way, so a text of "<a"
    // without ">" is read in one pass.
    const std::size_t close = html.find_first_of("<>", i);
    if (close == std::string::npos || html[close] == '<') return false;
    std::size_t j = i;
    while (j < close && IsAlnum(html[j])) ++j;
    tag->name = UpperCase(html.substr(i, j - i));
    while (j < close) {
        while (j < close && (IsSpace(html[j]) || html[j] == '/')) ++j;
        std::size_t n = j;
        while (j < close && html[j] != '=' && !IsSpace(html[j])) ++j;
        std::string name = UpperCase(html.substr(n, j - n));
        std::string value;
        while (j < close && IsSpace(html[j])) ++j;
        if (j < close && html[j] == '=') {
            ++j;
            while (j < close && IsSpace(html[j])) ++j;
            if (j < close && (html[j] == '"' || html[j] == '\'')) {
                char q = html[j++];
                std::size_t v = j;
                while (j < close && html[j] != q) ++j;
                value = html.substr(v, j - v);
                if (j < close) ++j;
            } else {
                std::size_t v = j;
                while (j < close && !IsSpace(html[j])) ++j;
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

struct NamedEntity {
    const char* name;
    char32_t cp;
};

// The markup's own signs, typography, and Latin-1 from U+00A0 on (names as HTML spells them).
constexpr NamedEntity kEntities[] = {
    {"amp", '&'},       {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},    {"euro", 0x20AC},
    {"OElig", 0x152},   {"oelig", 0x153},  {"Yuml", 0x178},   {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018},
    {"rsquo", 0x2019},  {"sbquo", 0x201A}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"bull", 0x2022},
    {"hellip", 0x2026}, {"trade", 0x2122}, {"nbsp", 0xA0},    {"iexcl", 0xA1},   {"cent", 0xA2},    {"pound", 0xA3},
    {"curren", 0xA4},   {"yen", 0xA5},     {"brvbar", 0xA6},  {"sect", 0xA7},    {"uml", 0xA8},     {"copy", 0xA9},
    {"ordf", 0xAA},     {"laquo", 0xAB},   {"not", 0xAC},     {"shy", 0xAD},     {"reg", 0xAE},     {"macr", 0xAF},
    {"deg", 0xB0},      {"plusmn", 0xB1},  {"sup2", 0xB2},    {"sup3", 0xB3},    {"acute", 0xB4},   {"micro", 0xB5},
    {"para", 0xB6},     {"middot", 0xB7},  {"cedil", 0xB8},   {"sup1", 0xB9},    {"ordm", 0xBA},    {"raquo", 0xBB},
    {"frac14", 0xBC},   {"frac12", 0xBD},  {"frac34", 0xBE},  {"iquest", 0xBF},  {"Agrave", 0xC0},  {"Aacute", 0xC1},
    {"Acirc", 0xC2},    {"Atilde", 0xC3},  {"Auml", 0xC4},    {"Aring", 0xC5},   {"AElig", 0xC6},   {"Ccedil", 0xC7},
    {"Egrave", 0xC8},   {"Eacute", 0xC9},  {"Ecirc", 0xCA},   {"Euml", 0xCB},    {"Igrave", 0xCC},  {"Iacute", 0xCD},
    {"Icirc", 0xCE},    {"Iuml", 0xCF},    {"ETH", 0xD0},     {"Ntilde", 0xD1},  {"Ograve", 0xD2},  {"Oacute", 0xD3},
    {"Ocirc", 0xD4},    {"Otilde", 0xD5},  {"Ouml", 0xD6},    {"times", 0xD7},   {"Oslash", 0xD8},  {"Ugrave", 0xD9},
    {"Uacute", 0xDA},   {"Ucirc", 0xDB},   {"Uuml", 0xDC},    {"Yacute", 0xDD},  {"THORN", 0xDE},   {"szlig", 0xDF},
    {"agrave", 0xE0},   {"aacute", 0xE1},  {"acirc", 0xE2},   {"atilde", 0xE3},  {"auml", 0xE4},    {"aring", 0xE5},
    {"aelig", 0xE6},    {"ccedil", 0xE7},  {"egrave", 0xE8},  {"eacute", 0xE9},  {"ecirc", 0xEA},   {"euml", 0xEB},
    {"igrave", 0xEC},   {"iacute", 0xED},  {"icirc", 0xEE},   {"iuml", 0xEF},    {"eth", 0xF0},     {"ntilde", 0xF1},
    {"ograve", 0xF2},   {"oacute", 0xF3},  {"ocirc", 0xF4},   {"otilde", 0xF5},  {"ouml", 0xF6},    {"divide", 0xF7},
    {"oslash", 0xF8},   {"ugrave", 0xF9},  {"uacute", 0xFA},  {"ucirc", 0xFB},   {"uuml", 0xFC},    {"yacute", 0xFD},
    {"thorn", 0xFE},    {"yuml", 0xFF},
};

char32_t NamedEntityValue(const std::string& name) {
    for (const NamedEntity& e : kEntities)
        if (name == e.name) return e.cp;
    // The markup's own signs are often written in capitals (&AMP; &NBSP;).
    const std::string lower = LowerCase(name);
    for (const char* sign : {"amp", "lt", "gt", "quot", "nbsp"})
        if (lower == sign) return NamedEntityValue(sign);
    return 0;
}

// An entity at `at` (which holds "&"): its character; false when "&" starts none.
bool ParseEntity(const std::string& html, std::size_t at, std::size_t* end, char32_t* cp) {
    constexpr std::size_t kLongest = 10;  // "&#x10FFFF;" and the longest names fit
    // Looked for within the longest entity only: a text of "&" without ";"
    // is read in one pass.
    const std::size_t semi = std::string_view(html).substr(0, at + kLongest + 1).find(';', at);
    if (semi == std::string::npos || semi == at + 1) return false;
    std::string body = html.substr(at + 1, semi - at - 1);
    char32_t value = 0;
    if (body[0] == '#') {
        bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
        std::string digits = body.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        for (char c : digits)
            if (hex ? !std::isxdigit(static_cast<unsigned char>(c)) : !std::isdigit(static_cast<unsigned char>(c)))
                return false;
        unsigned long v = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
        if (v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
        value = static_cast<char32_t>(v);
    } else {
        if (!std::all_of(body.begin(), body.end(), IsAlnum)) return false;
        value = NamedEntityValue(body);
        if (value == 0) return false;
    }
    *cp = value;
    *end = semi + 1;
    return true;
}

struct StyleState {
    Font base;
    int bold = 0, italic = 0, underline = 0;
    std::vector<Font> fonts;  // <FONT> stack

    Font Current() const {
        Font f = fonts.empty() ? base : fonts.back();
        f.bold = f.bold || bold > 0;
        f.underline = f.underline || underline > 0;
        return f;
    }
};

class RunBuilder {
public:
    explicit RunBuilder(const Font& base) { style_.base = base; }

    void Char(char32_t cp) {
        if (cp == '\r') return;
        if (cp == '\n') {
            Flush();
            Push(HtmlRun::Break);
            return;
        }
        bool space = cp == ' ' || cp == '\t';
        if (!pending_.empty() && space != pending_space_) Flush();
        pending_space_ = space;
        // A no-break space is a space inside the word: lines never wrap there.
        AppendUtf8(pending_, space || cp == kNoBreakSpace ? U' ' : cp);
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
                Font f = style_.fonts.empty() ? style_.base : style_.fonts.back();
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
            Push(HtmlRun::Break);
        } else if (n == "P") {
            if (!runs_.empty() && runs_.back().kind != HtmlRun::Break) Push(HtmlRun::Break);
            if (!t.closing) Push(HtmlRun::Break);
        } else if (n == "LI") {
            // An item starts on a line of its own; the text's own line break ends it.
            if (!t.closing) {
                BreakBeforeIndents();
                Push(HtmlRun::Bullet).text = kBulletSign;
            }
        } else if (n == "IND" && !t.closing) {
            HtmlRun& r = Push(HtmlRun::Indent);
            if (const std::string* x = Attr(t, "X")) r.indent = std::max(0, StrToIntDef(Trim(*x), 0));
        }
    }

    std::vector<HtmlRun> Finish() {
        Flush();
        return std::move(runs_);
    }

private:
    HtmlRun& Push(HtmlRun::Kind kind) {
        HtmlRun r;
        r.kind = kind;
        r.font = style_.Current();
        r.italic = style_.italic > 0;
        runs_.push_back(std::move(r));
        return runs_.back();
    }
    void Flush() {
        if (pending_.empty()) return;
        Push(pending_space_ ? HtmlRun::Space : HtmlRun::Word).text = std::move(pending_);
        pending_.clear();
    }
    // Ends a line that holds text with a break, before the indents that
    // follow its text (they place the next line).
    void BreakBeforeIndents() {
        auto it = runs_.end();
        while (it != runs_.begin() && std::prev(it)->kind == HtmlRun::Indent) --it;
        if (it == runs_.begin() || std::prev(it)->kind == HtmlRun::Break) return;
        HtmlRun br;
        br.kind = HtmlRun::Break;
        br.font = std::prev(it)->font;
        br.italic = std::prev(it)->italic;
        runs_.insert(it, std::move(br));
    }

    StyleState style_;
    std::vector<HtmlRun> runs_;
    std::string pending_;
    bool pending_space_ = false;
};

}  // namespace

std::vector<HtmlRun> ReadHtml(const std::string& html, const Font& base) {
    RunBuilder b(base);
    std::size_t i = 0;
    std::size_t text_from = 0;  // start of the text not yet handed to the builder
    auto flush_text = [&](std::size_t to) {
        for (char32_t cp : Utf8ToCodePoints(std::string_view(html).substr(text_from, to - text_from))) b.Char(cp);
    };
    while (i < html.size()) {
        std::size_t end = 0;
        Tag tag;
        char32_t cp = 0;
        if (html[i] == '<' && ParseTag(html, i, &end, &tag)) {
            flush_text(i);
            b.TagSeen(tag);
            i = text_from = end;
        } else if (html[i] == '&' && ParseEntity(html, i, &end, &cp)) {
            flush_text(i);
            b.Char(cp);
            i = text_from = end;
        } else {
            ++i;
        }
    }
    flush_text(html.size());
    return b.Finish();
}

std::string PlainTextOf(const std::vector<HtmlRun>& runs) {
    std::string out;
    bool line_start = true;
    for (const HtmlRun& r : runs) {
        switch (r.kind) {
            case HtmlRun::Word:
            case HtmlRun::Space:
                out += r.text;
                line_start = false;
                break;
            case HtmlRun::Break:
                out += "\r\n";
                line_start = true;
                break;
            case HtmlRun::Bullet:
                out += r.text + " ";
                line_start = false;
                break;
            case HtmlRun::Indent:
                if (!line_start) out += "\t";
                break;
        }
    }
    return out;
}

std::string HtmlToPlainText(const std::string& html) { return PlainTextOf(ReadHtml(html)); }

bool ParseHtmlColor(const std::string& text, Color* color) {
    std::string t = LowerCase(Trim(text));
    if (t.empty()) return false;
    if (t[0] == '#') {
        if (t.size() != 7 || !std::all_of(t.begin() + 1, t.end(),
                                          [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
            return false;
        *color = static_cast<Color>(std::strtoul(t.c_str() + 1, nullptr, 16));
        return true;
    }
    if (StartsWith(t, "cl")) t = t.substr(2);
    static const std::pair<const char*, Color> kNames[] = {
        {"black", 0x000000},  {"maroon", 0x800000}, {"green", 0x008000},  {"olive", 0x808000}, {"navy", 0x000080},
        {"purple", 0x800080}, {"teal", 0x008080},   {"gray", 0x808080},   {"grey", 0x808080},  {"silver", 0xC0C0C0},
        {"red", 0xFF0000},    {"lime", 0x00FF00},   {"yellow", 0xFFFF00}, {"blue", 0x0000FF},  {"fuchsia", 0xFF00FF},
        {"aqua", 0x00FFFF},   {"white", 0xFFFFFF},  {"orange", 0xFFA500},
    };
    for (auto& [name, value] : kNames) {
        if (t == name) {
            *color = value;
            return true;
        }
    }
    return false;
}

}  // namespace wiz::ui
