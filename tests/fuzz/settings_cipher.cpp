// Enciphered settings (Blowfish over Base64) as the shipped tables and the
// override file may hold them: any text deciphers or is refused with a
// BlowfishError (a key over 56 bytes, fewer than 8 bytes or not whole
// blocks once decoded), never more bytes than it decodes to; and any plain bytes
// enciphered under any key of 1 to 56 bytes decipher back to themselves.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "shell/base64.h"
#include "shell/blowfish.h"
#include "shell/cipher.h"

using namespace wiz::shell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::string key = in.ConsumeRandomLengthString(60);
    const std::string text = in.ConsumeRemainingBytesAsString();
    try {
        const std::string plain = Decipher(text, key);
        if (!key.empty() && !text.empty()) FUZZ_CHECK(plain.size() < Base64Decode(text).size());
    } catch (const BlowfishError&) {
        const std::size_t bytes = Base64Decode(text).size();
        FUZZ_CHECK(key.size() > 56 || bytes < 8 || bytes % 8 != 0);
    }
    if (key.empty() || key.size() > 56) return 0;
    const std::string sealed = Encipher(text, key);
    FUZZ_CHECK(sealed.size() % 4 == 0);
    FUZZ_CHECK(Decipher(sealed, key) == text);
    return 0;
}
