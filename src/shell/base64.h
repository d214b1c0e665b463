// Base64 over the standard alphabet (A-Z, a-z, 0-9, '+', '/').
#pragma once

#include <string>
#include <string_view>

namespace wiz::shell {

// Encodes bytes, padding the last group with '='.
std::string Base64Encode(std::string_view bytes);

// Decodes text, skipping every character outside the alphabet ('=' and line
// breaks included). Groups of four characters give three bytes; a final group
// of three gives two bytes, of two gives one; a single trailing character
// carries too few bits for a byte and gives nothing.
std::string Base64Decode(std::string_view text);

}  // namespace wiz::shell
