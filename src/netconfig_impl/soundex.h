#pragma once
// Soundex codes of adapter names, for matching an adapter to its registry
// entry when the two spell the card's name a little differently.
#include <cstddef>
#include <string>
#include <string_view>

namespace wiz::netconfig {

// The American Soundex code of `text` of `length` characters: its first
// character (ASCII letters upper-cased), then the digits of the following
// consonants (B F P V 1, C G J K Q S X Z 2, D T 3, L 4, M N 5, R 6); a digit
// equal to the one before is written once, vowels and other characters part
// equal digits, H and W do not. Padded with "0" to `length`; empty for an
// empty text. Linear in the text's size.
std::string Soundex(std::string_view text, std::size_t length = 4);

// The fuzzy test of two names: their whole Soundex codes, without the "0"
// padding, share a run of `width` characters (the run shortened to a code's
// own length when that code is shorter, but longer than one character). The
// codes are cut at kFuzzyCodeLength characters, so the test costs a bounded
// amount of work whatever the names.
inline constexpr std::size_t kFuzzyCodeLength = 100;
bool SoundexFuzzyMatch(std::string_view a, std::string_view b, std::size_t width = 6);

}  // namespace wiz::netconfig
