// Base64 text of the settings, of any characters: the decoded bytes are
// three for every four letters of the alphabet (two or one for a short last
// group), encoding them and decoding again gives them back, and any bytes
// survive an encode and decode unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "shell/base64.h"

using namespace wiz::shell;

namespace {

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t letters = 0;
    for (char c : text) letters += InAlphabet(c);
    const std::string decoded = Base64Decode(text);
    const std::size_t rest = letters % 4;
    FUZZ_CHECK(decoded.size() == letters / 4 * 3 + (rest == 3 ? 2 : rest == 2 ? 1 : 0));
    const std::string encoded = Base64Encode(decoded);
    FUZZ_CHECK(encoded.size() == (decoded.size() + 2) / 3 * 4);
    FUZZ_CHECK(Base64Decode(encoded) == decoded);
    FUZZ_CHECK(Base64Decode(Base64Encode(text)) == text);
    return 0;
}
