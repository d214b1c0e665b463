/*
 * Compares, searches, converts and cuts UTF-8 text without regard to locale. Nearly all of it
 * rests on NextCodePoint, which reads one code point and moves the byte index past it; NextFolded
 * adds lower-casing, and comparison, search and hashing share it, so they agree on which texts are
 * equal. Positions and lengths of matches are in bytes of the searched text. Malformed bytes are
 * read one by one as Latin-1 and never raise an error. The converters to and from UTF-16 and code
 * page 1252 go through code points as well, while the trimming, number and path functions work on
 * single bytes.
 */
#include "base/text.h"

#include <algorithm>
#include <limits>

namespace wiz {

namespace {

// Covers ASCII, Latin-1 and the four further letter pairs of code page 1252; other characters are
// left as they are, so Greek or Cyrillic text compares with regard to case.
char32_t FoldLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // Capitals lie 32 below their small letters here; 0xD7 is the multiplication sign and has no
    // case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x152) return 0x153;  // Œ
    if (c == 0x178) return 0xFF;   // Ÿ
    if (c == 0x160) return 0x161;  // Š
    if (c == 0x17D) return 0x17E;  // Ž
    return c;
}

// The inverse of FoldLower. The sharp s (0xDF) lies outside the ranges and stays, so one character
// always gives one character.
char32_t FoldUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0x153) return 0x152;
    if (c == 0xFF) return 0x178;
    if (c == 0x161) return 0x160;
    if (c == 0x17E) return 0x17D;
    return c;
}

// Reads one code point at `i`, advancing it. Invalid sequences yield the byte as Latin-1.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    // The caller guarantees i < s.size(). The cast keeps bytes from 0x80 up from turning negative
    // where char is signed.
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int len = 0;
    char32_t cp = 0;
    // The lead byte gives the length and the top bits, and each further byte adds six. For C3 A9,
    // cp starts as 3 and becomes 3 << 6 | 0x29 = 0xE9.
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        ++i;
        return c;
    }
    // A sequence cut off by the end of the text gives up its lead byte alone, so no read goes past
    // the end.
    if (i + len > s.size()) {
        ++i;
        return c;
    }
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            // Only the lead byte is consumed: the byte that broke the sequence may be a character
            // of its own and is read next.
            ++i;
            return c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

// The folded code point at `i`, advancing it.
char32_t NextFolded(std::string_view s, std::size_t& i) {
    // A shortcut for ASCII, with the same result as the path through FoldLower.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    }
    return FoldLower(NextCodePoint(s, i));
}

// Whether the needle's folded code points follow in the haystack from `at`;
// `end` then receives where the match ends.
bool MatchesAt(std::string_view haystack, std::size_t at, std::string_view needle, std::size_t* end) {
    // The two indices advance separately because equal text can differ in byte length: a stray
    // byte E9 matches the two-byte é. That is why the end is reported and not taken from the
    // needle's size.
    std::size_t h = at, n = 0;
    while (n < needle.size()) {
        if (h >= haystack.size() || NextFolded(haystack, h) != NextFolded(needle, n)) return false;
    }
    *end = h;
    return true;
}

// Code page 1252 characters 0x80..0x9F.
const char16_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                  0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// The colon counts too, so "C:file" splits into "C:" and "file".
bool IsSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::vector<char32_t> Utf8ToCodePoints(std::string_view s) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) out.push_back(NextCodePoint(s, i));
    return out;
}

std::string CodePointsToUtf8(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t c : cps) AppendUtf8(out, c);
    return out;
}

bool SameText(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (NextFolded(a, i) != NextFolded(b, j)) return false;
    // Both must be used up, otherwise a mere prefix would count as equal. Byte sizes cannot be
    // compared up front, since equal texts may differ in them.
    return i == a.size() && j == b.size();
}

TextMatch FindTextMatch(std::string_view haystack, std::string_view needle, std::size_t from) {
    if (from > haystack.size()) return {};
    // An empty needle matches at once with length 0, even at the very end of the text.
    if (needle.empty()) return {from, 0};
    // Steps by whole code points, so a match never starts inside a multi-byte character.
    for (std::size_t at = from; at < haystack.size(); NextCodePoint(haystack, at)) {
        std::size_t end = 0;
        if (MatchesAt(haystack, at, needle, &end)) return {at, end - at};
    }
    return {};
}

std::size_t FindText(std::string_view haystack, std::string_view needle, std::size_t from) {
    return FindTextMatch(haystack, needle, from).pos;
}

bool ContainsText(std::string_view haystack, std::string_view needle) {
    return FindTextMatch(haystack, needle).Found();
}

// Knuth-Morris-Pratt over folded code points: each code point of the text is
// read once, and the text never steps back.
TextSearch::TextSearch(std::string_view needle) {
    for (std::size_t i = 0; i < needle.size();) needle_.push_back(NextFolded(needle, i));
    fallback_.assign(needle_.size(), 0);
    // fallback_[k] is the length of the longest proper prefix of the needle that also ends at k.
    // For "abab" the table is 0, 0, 1, 2: after a mismatch behind "abab", the last "ab" still
    // counts as two matched.
    for (std::size_t k = 1, border = 0; k < needle_.size(); ++k) {
        while (border > 0 && needle_[k] != needle_[border]) border = fallback_[border - 1];
        if (needle_[k] == needle_[border]) ++border;
        fallback_[k] = border;
    }
    starts_.assign(needle_.size(), 0);
}

// Writes starts_, so one TextSearch cannot serve two searches at the same time. Nothing carries
// over between calls: a match needs m code points, which by then have refilled every slot.
TextMatch TextSearch::Find(std::string_view haystack, std::size_t from) {
    if (from > haystack.size()) return {};
    if (needle_.empty()) return {from, 0};
    const std::size_t m = needle_.size();
    std::size_t matched = 0;  // code points of the needle matched so far
    for (std::size_t at = from, count = 0; at < haystack.size(); ++count) {
        // A ring of the byte offsets of the last m code points, needed because their widths vary.
        // With m = 3 and a match ending at count 4, slot (4 + 1) % 3 = 2 holds the offset of count
        // 2, where the match began.
        starts_[count % m] = at;
        const char32_t c = NextFolded(haystack, at);
        while (matched > 0 && c != needle_[matched]) matched = fallback_[matched - 1];
        if (c == needle_[matched]) ++matched;
        if (matched == m) {
            // The match began m code points back.
            const std::size_t pos = starts_[(count + 1) % m];
            return {pos, at - pos};
        }
    }
    return {};
}

// Folds as SameText does, so texts equal there hash alike; a change to one must be made to both.
std::size_t TextHash::operator()(std::string_view s) const {
    // FNV-1a over the folded code points.
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < s.size();) {
        h ^= NextFolded(s, i);
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}

std::string UpperCase(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) AppendUtf8(out, FoldUpper(NextCodePoint(s, i)));
    return out;
}

std::string LowerCase(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) AppendUtf8(out, FoldLower(NextCodePoint(s, i)));
    return out;
}

std::string ReplaceText(std::string_view s, std::string_view from, std::string_view to) {
    // An empty match would never move pos forward, and the loop below would not end.
    if (from.empty()) return std::string(s);
    std::string out;
    TextSearch search(from);
    std::size_t pos = 0;
    for (TextMatch hit = search.Find(s, pos); hit.Found(); hit = search.Find(s, pos)) {
        out.append(s.substr(pos, hit.pos - pos));
        out.append(to);
        // Goes on behind the match in the source, so inserted text is not searched: replacing "x"
        // by "xx" in "aXbx" gives "axxbxx".
        pos = hit.End();
    }
    out.append(s.substr(pos));
    return out;
}

// Drops control characters as well as blanks. The unsigned comparison keeps UTF-8 bytes from being
// taken for them.
std::string TrimLeft(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Decimal only, with blanks allowed in front but not behind. On failure *out is left untouched.
bool TryStrToInt(std::string_view s, int32_t* out) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    // Nothing after the blanks, or a sign alone, is no number.
    if (i >= s.size()) return false;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        // Lets 2147483648 through because "-2147483648" is valid; the check after the sign is
        // applied refuses the positive one. Testing at each digit also keeps v from overflowing on
        // long input.
        if (v > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    if (neg) v = -v;
    if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min()) return false;
    *out = static_cast<int32_t>(v);
    return true;
}

int32_t StrToIntDef(std::string_view s, int32_t fallback) {
    int32_t v;
    return TryStrToInt(s, &v) ? v : fallback;
}

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = NextCodePoint(s, i);
        if (cp >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose upper ten bits give D83D
            // and lower ten DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::optional<std::string> Utf16WithBomToUtf8(std::string_view bytes) {
    const bool little = StartsWith(bytes, "\xFF\xFE"), big = StartsWith(bytes, "\xFE\xFF");
    if (!little && !big) return std::nullopt;
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Starts behind the two-byte mark; an odd last byte is dropped. A mark alone yields an empty
    // text, not nullopt.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const unsigned char first = static_cast<unsigned char>(bytes[i]),
                            second = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second));
    }
    return Utf16ToUtf8(units);
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        // Only a high half directly followed by a low half is joined, and the low one is then
        // skipped.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view s) {
    std::string out;
    for (unsigned char c : s) {
        char32_t cp = c;
        if (c >= 0x80 && c < 0xA0) cp = kCp1252High[c - 0x80];
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = NextCodePoint(s, i);
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k) {
            // 0xFFFD marks the unassigned bytes in the table; without the second test U+FFFD would
            // come out as 0x81 instead of '?'.
            if (kCp1252High[k] == cp && cp != 0xFFFD) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        out += mapped;
    }
    return out;
}

std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) NextCodePoint(s, i);
    return n;
}

// Counts code points, so a multi-byte character is never cut; a shorter text comes back whole.
std::string Utf8Left(std::string_view s, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < s.size(); ++n) NextCodePoint(s, i);
    return std::string(s.substr(0, i));
}

// Keeps the last separator, so this and ExtractFileName together give back the path; without a
// separator it is empty.
std::string ExtractFilePath(std::string_view path) {
    std::size_t i = path.size();
    while (i > 0 && !IsSeparator(path[i - 1])) --i;
    return std::string(path.substr(0, i));
}

std::string ExtractFileName(std::string_view path) {
    std::size_t i = path.size();
    while (i > 0 && !IsSeparator(path[i - 1])) --i;
    return std::string(path.substr(i));
}

std::string ExtractFileExt(std::string_view path) {
    // Looks in the name alone, so a dot in a folder is ignored. The dot is kept: "a.tar.gz" gives
    // ".gz".
    std::string name = ExtractFileName(path);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// Splits at backslashes only, unlike IsSeparator, and drops empty parts: "C:\\a\" gives "C:" and
// "a".
std::vector<std::string> PathComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '\\') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

}  // namespace wiz
