#include "shell/cipher.h"

#include "shell/blowfish.h"

namespace wiz::shell {

std::string Decipher(const std::string& text, const std::string& key) {
    if (key.empty() || text.empty()) {
        return text;
    }
    TBlowfish cipher;
    cipher.SetMode(BlowfishMode::Ecb);
    cipher.SetKey(key);
    return cipher.DecipherBase64(text);
}

std::string Encipher(const std::string& plain, const std::string& key) {
    TBlowfish cipher;
    cipher.SetMode(BlowfishMode::Ecb);
    cipher.SetKey(key);
    if (plain.empty()) {
        return plain;
    }
    return cipher.EncipherBase64(plain);
}

}  // namespace wiz::shell
