#pragma once
// A registry value from the bytes the system stores, as a program reading it
// gets it: text types are UTF-16 (little-endian) up to their first NUL, a
// multi-string is its strings up to the empty one or the end of the bytes
// (an unterminated last string is kept, an empty value has no string), a
// DWORD is its first four bytes (little-endian; missing bytes read as 0), and
// a half character at the end is dropped. Every other type keeps its bytes.
#include <cstdint>
#include <vector>

#include "platform/registry.h"

namespace wiz::platform {

RegValue RegValueFromBytes(RegType type, const std::vector<std::uint8_t>& bytes);

}  // namespace wiz::platform
