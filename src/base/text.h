#pragma once
// Text helpers. Strings in the program are UTF-8; comparisons without regard
// to case fold ASCII and the Latin-1 letters of French texts (é, È, ç, œ ...),
// as the system compares.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wiz {

// Case-insensitive comparisons.
bool SameText(std::string_view a, std::string_view b);
bool ContainsText(std::string_view haystack, std::string_view needle);
// Position (in bytes) of the first case-insensitive match, or npos.
std::size_t FindText(std::string_view haystack, std::string_view needle, std::size_t from = 0);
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
