#pragma once
// Text helpers. Strings in the program are UTF-8; comparisons without regard
// to case fold ASCII and the Latin-1 letters of French texts (é, È, ç, œ ...),
// as the system compares.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wiz {

// Case-insensitive comparisons. They fold code point by code point as they go
// and allocate nothing.
bool SameText(std::string_view a, std::string_view b);
bool ContainsText(std::string_view haystack, std::string_view needle);

// Where a case-insensitive match lies in the text searched. Folded texts can
// match over different byte lengths (a code page 1252 byte read as Latin-1
// against the two UTF-8 bytes of the same letter): what comes after a match
// starts at `End()`, never at `pos` plus the length of the text looked for.
struct TextMatch {
    std::size_t pos = std::string_view::npos;  // npos: no match
    std::size_t length = 0;                    // bytes of the text searched
    bool Found() const { return pos != std::string_view::npos; }
    std::size_t End() const { return pos + length; }
};

// The first case-insensitive match at or after the byte `from`. The search
// takes up to (text length x needle length) steps: for a needle that comes
// from outside, or to find one needle again and again, use TextSearch.
TextMatch FindTextMatch(std::string_view haystack, std::string_view needle, std::size_t from = 0);
// Position (in bytes) of the first case-insensitive match, or npos.
std::size_t FindText(std::string_view haystack, std::string_view needle, std::size_t from = 0);

// One needle, prepared once, found case-insensitively in time linear in the
// text searched and the needle, whatever both hold.
class TextSearch {
public:
    explicit TextSearch(std::string_view needle);
    TextMatch Find(std::string_view haystack, std::size_t from = 0);

private:
    std::vector<char32_t> needle_;       // folded code points
    std::vector<std::size_t> fallback_;  // the longest proper border of each prefix
    std::vector<std::size_t> starts_;    // byte offsets of the last code points read, in a ring
};

// Case-insensitive hashing and equality of texts, consistent with SameText,
// for hash maps keyed by names without regard to case (looked up by any
// string_view, without a copy).
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const;
};
struct TextEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};

std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// Replaces every case-insensitive occurrence of `from` with `to`.
std::string ReplaceText(std::string_view s, std::string_view from, std::string_view to);

std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);

// Decimal integer with an optional sign (leading blanks allowed); `fallback`
// for anything else, out-of-range values included.
int32_t StrToIntDef(std::string_view s, int32_t fallback);
bool TryStrToInt(std::string_view s, int32_t* out);

// Encodings.
std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);
// Bytes that begin with a UTF-16 byte-order mark (FF FE little-endian,
// FE FF big-endian): the text after the mark in UTF-8, a last odd byte (half
// a character) left out; nothing for bytes without such a mark.
std::optional<std::string> Utf16WithBomToUtf8(std::string_view bytes);
std::string Cp1252ToUtf8(std::string_view s);
// Characters without a code page 1252 form become '?'.
std::string Utf8ToCp1252(std::string_view s);
// Decodes UTF-8 to code points (invalid bytes are taken as Latin-1).
std::vector<char32_t> Utf8ToCodePoints(std::string_view s);
std::string CodePointsToUtf8(const std::vector<char32_t>& cps);
void AppendUtf8(std::string& out, char32_t cp);
// Number of characters (code points) of a UTF-8 text.
std::size_t Utf8Length(std::string_view s);
// The first `count` characters of a UTF-8 text.
std::string Utf8Left(std::string_view s, std::size_t count);

// Windows-style file name helpers ("C:\dir\file.exe"); '/' counts as a separator too.
std::string ExtractFilePath(std::string_view path);  // with trailing separator
std::string ExtractFileName(std::string_view path);
std::string ExtractFileExt(std::string_view path);  // ".exe"
// The names between backslashes, empty ones left out ("a\\b\\" -> a, b).
std::vector<std::string> PathComponents(std::string_view path);

}  // namespace wiz
