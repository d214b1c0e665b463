// Cross-check against libgcrypt's independent Blowfish.

#include "shell/base64.h"
#include "shell/blowfish.h"
#include "shell/cipher.h"

#include <gcrypt.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace wiz::shell {
namespace {

class GcryptBlowfish : public ::testing::Test {
protected:
    // Runs once before the tests of this fixture. The version check has to come first, because it
    // also initialises libgcrypt; a null argument asks for no minimum version.
    static void SetUpTestSuite() {
        ASSERT_NE(gcry_check_version(nullptr), nullptr);
        // Secure memory has to be switched off before initialisation is declared finished.
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    }

    // Enciphers with libgcrypt; `iv` is used in chained mode only.
    static std::string Reference(int mode, const std::string& key, const std::string& data,
                                 const std::string& iv = {}) {
        gcry_cipher_hd_t handle = nullptr;
        EXPECT_EQ(gcry_cipher_open(&handle, GCRY_CIPHER_BLOWFISH, mode, 0), 0u);
        EXPECT_EQ(gcry_cipher_setkey(handle, key.data(), key.size()), 0u);
        if (!iv.empty()) {
            EXPECT_EQ(gcry_cipher_setiv(handle, iv.data(), iv.size()), 0u);
        }
        // Neither mode used here pads, so the output is as long as the input and `data` must be a
        // whole number of 8-byte blocks.
        std::string out(data.size(), '\0');
        EXPECT_EQ(gcry_cipher_encrypt(handle, out.data(), out.size(), data.data(), data.size()), 0u);
        gcry_cipher_close(handle);
        return out;
    }

    std::string RandomBytes(std::size_t count) {
        std::string bytes(count, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random_() & 0xFF);
        }
        return bytes;
    }

    // The seed is fixed and gtest builds a new fixture object for each test, so each test draws
    // the same bytes on every run and a failing round can be repeated.
    std::mt19937 random_{20240611};
};

TEST_F(GcryptBlowfish, EcbAgreesOnRandomKeysAndData) {
    for (int round = 0; round < 200; ++round) {
        const std::string key = RandomBytes(16);
        // Between one and five blocks: round 0 gives 8 bytes, round 4 gives 40, round 5 gives 8
        // again.
        const std::string data = RandomBytes(8 * (1 + round % 5));
        const std::string reference = Reference(GCRY_CIPHER_MODE_ECB, key, data);

        TBlowfish cipher;
        cipher.SetKey(key);
        ASSERT_EQ(cipher.EncipherBytes(data), reference) << "round " << round;
        ASSERT_EQ(cipher.DecipherBytes(reference), data) << "round " << round;
    }
}

TEST_F(GcryptBlowfish, CbcAgrees) {
    for (int round = 0; round < 50; ++round) {
        const std::string key = RandomBytes(16);
        const std::string iv = RandomBytes(8);
        const std::string data = RandomBytes(8 * (1 + round % 4));

        TBlowfish cipher;
        cipher.SetMode(BlowfishMode::Cbc);
        cipher.SetKey(key);
        TBlowfish::Block block;
        // The copy does no bounds check; `iv` was drawn with exactly the 8 bytes of a block.
        std::copy(iv.begin(), iv.end(), block.begin());
        cipher.SetIV(block);
        ASSERT_EQ(cipher.EncipherBytes(data), Reference(GCRY_CIPHER_MODE_CBC, key, data, iv)) << "round " << round;
    }
}

// A value enciphered by libgcrypt (padded with n bytes of n, Base64 encoded)
// comes back through Decipher, and Encipher gives the same text.
TEST_F(GcryptBlowfish, DecipherReadsValuesEncipheredByGcrypt) {
    for (std::size_t length = 1; length <= 40; ++length) {
        const std::string key = RandomBytes(16);
        const std::string plain = RandomBytes(length);
        // Ranges from 1 to 8 and is never 0: a length of 5 gets 3 bytes of value 3, and a length
        // of 8 gets a whole extra block of value 8.
        const std::size_t padding = 8 - length % 8;
        const std::string padded = plain + std::string(padding, static_cast<char>(padding));
        const std::string text = Base64Encode(Reference(GCRY_CIPHER_MODE_ECB, key, padded));

        EXPECT_EQ(Decipher(text, key), plain) << "length " << length;
        EXPECT_EQ(Encipher(plain, key), text) << "length " << length;
    }
}

}  // namespace
}  // namespace wiz::shell
