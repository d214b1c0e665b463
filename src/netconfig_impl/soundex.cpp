#include "netconfig_impl/soundex.h"

#include <vector>

#include "base/text.h"

namespace wiz::netconfig {

namespace {

// The digit of a character: 1 to 6 for the consonants that carry one, 0 for
// the characters that part equal digits (vowels, Y, digits, punctuation,
// anything outside ASCII), -1 for H and W, which do not part them.
int Score(char32_t c) {
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    switch (c) {
        case 'B': case 'F': case 'P': case 'V': return 1;
        case 'C': case 'G': case 'J': case 'K': case 'Q': case 'S': case 'X': case 'Z': return 2;
        case 'D': case 'T': return 3;
        case 'L': return 4;
        case 'M': case 'N': return 5;
        case 'R': return 6;
        case 'H': case 'W': return -1;
        default: return 0;
    }
}

std::string StripPadding(std::string code) {
    while (!code.empty() && code.back() == '0') code.pop_back();
    return code;
}

}  // namespace

std::string Soundex(std::string_view text, std::size_t length) {
    if (text.empty() || length == 0) return {};
    const std::vector<char32_t> chars = Utf8ToCodePoints(text);
    char32_t first = chars[0];
    if (first >= 'a' && first <= 'z') first -= 'a' - 'A';
    std::string code;
    AppendUtf8(code, first);
    std::size_t count = 1;  // characters of the code
    int previous = Score(chars[0]);
    for (std::size_t i = 1; i < chars.size() && count < length; ++i) {
        const int score = Score(chars[i]);
        if (score > 0 && score != previous) {
            code += static_cast<char>('0' + score);
            ++count;
        }
        if (score != -1) previous = score;
    }
    code.append(length - count, '0');
    return code;
}

bool SoundexFuzzyMatch(std::string_view a, std::string_view b, std::size_t width) {
    const std::string code_a = StripPadding(Soundex(a, kFuzzyCodeLength));
    const std::string code_b = StripPadding(Soundex(b, kFuzzyCodeLength));
    const std::size_t length_a = Utf8Length(code_a);
    const std::size_t length_b = Utf8Length(code_b);
    if (length_a < width && length_a > 1) width = length_a;
    if (length_b < width && length_b > 1) width = length_b;
    if (width == 0) return false;
    // A code is its first character (any letter) and ASCII digits: after the
    // first character every step drops one byte.
    std::string_view rest = code_a;
    while (Utf8Length(rest) >= width) {
        if (ContainsText(code_b, Utf8Left(rest, width))) return true;
        const std::size_t first = Utf8Left(rest, 1).size();
        rest.remove_prefix(first);
    }
    return false;
}

}  // namespace wiz::netconfig
