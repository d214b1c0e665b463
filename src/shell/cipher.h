// Enciphered configuration values: Blowfish in codebook mode over Base64 text.
#pragma once

#include <string>

namespace wiz::shell {

// Returns the plain bytes of an enciphered value. An empty key or text gives
// the text back unchanged. Throws BlowfishError for a key longer than 56
// bytes and for a text that decodes to fewer than 8 bytes or to bytes that
// are not whole 8-byte blocks.
std::string Decipher(const std::string& text, const std::string& key);

// The inverse of Decipher, used when the shipped values are prepared: pads
// with 1 to 8 bytes, enciphers and encodes. An empty plain text gives the
// empty text; the key must hold 1 to 56 bytes.
std::string Encipher(const std::string& plain, const std::string& key);

}  // namespace wiz::shell
