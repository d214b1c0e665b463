#pragma once
// UTF-8 texts of the program to and from the wide texts of the W functions,
// and the ANSI code page texts of the few A functions the program calls.
#include <string>
#include <string_view>

namespace wiz::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
// Up to the first NUL or `max_chars` characters, whichever comes first.
std::string Utf8(const wchar_t* wide, std::size_t max_chars);
// Text in the system's ANSI code page (what the A functions return).
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace wiz::win32
