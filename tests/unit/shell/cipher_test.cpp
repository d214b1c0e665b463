/*
 * Checks the Blowfish cipher, the Base64 codec and the Encipher and Decipher text functions that
 * join the two with padding. The tests go from the inside out: raw blocks against published
 * vectors, then Base64 alone, then whole texts, and at the end the table of enciphered strings
 * that the build generates. Small helpers turn hex into bytes, encipher a block without adding
 * padding, and turn a BlowfishError into its message so that it can be compared. Ciphers are local
 * to the tests, so no test depends on another having run; the last one also needs two files whose
 * paths come from build definitions.
 */
#include "shell/base64.h"
#include "shell/blowfish.h"
#include "shell/cipher.h"

#include "cipher_key.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace wiz::shell {
namespace {

// Reads two digits at a time; the `i + 1` bound drops an odd last digit instead of reading past
// the end. A pair that does not start with a hex digit makes std::stoi throw.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// The copy is unchecked, so `hex` may hold at most 16 digits; a shorter string leaves the
// remaining bytes zero.
TBlowfish::Block BlockFromHex(const std::string& hex) {
    const std::string bytes = FromHex(hex);
    TBlowfish::Block block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// One enciphered 8-byte block, as Base64, whose deciphered bytes are `plainHex`.
std::string EncipheredBlock(const std::string& plainHex, const std::string& key) {
    // EncipherBytes is used instead of Encipher because it adds no padding. That lets a test
    // choose the last byte itself, including values that Encipher would never write there.
    TBlowfish cipher;
    cipher.SetKey(key);
    return Base64Encode(cipher.EncipherBytes(FromHex(plainHex)));
}

// Runs `call` and returns the message of the BlowfishError it throws, or a marker text when it
// throws nothing. Other exception types pass through and fail the test, so one comparison checks
// both the type and the wording.
template <typename Call>
std::string BlowfishMessage(Call call) {
    try {
        call();
    } catch (const BlowfishError& error) {
        return error.what();
    }
    return "(no BlowfishError)";
}

// All three are hex strings; `plain` and `cipher` are one block of 16 digits each.
struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published ECB test vectors (Eric Young's set for Schneier's cipher).
// clang-format off
const Vector kEcbVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
    {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
    {"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
    {"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
    {"0170F175468FB5E6", "0756D8E0774761D2", "432193B78951FC98"},
    {"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
    {"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
    {"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
    {"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
    {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
};

// Published variable key length vectors: prefixes of one key, one plain block.
const char kLongKey[] = "F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677";
const char kLongKeyPlain[] = "FEDCBA9876543210";
// Entry i belongs to the first i + 1 bytes of the long key, so there are 24 entries for its 24
// bytes.
const char* const kLongKeyCiphers[] = {
    "F9AD597C49DB005E", "E91D21C1D961A6D6", "E9C2B70A1BC65CF3", "BE1E639408640F05",
    "B39E44481BDB1E6E", "9457AA83B1928C0D", "8BB77032F960629D", "E87A244E2CC85E82",
    "15750E7A4F4EC577", "122BA70B3AB64AE0", "3A833C9AFFC537F6", "9409DA87A90F6BF2",
    "884F80625060B8B4", "1F85031C19E11968", "79D9373A714CA34F", "93142887EE3BE15C",
    "03429E838CE2D14B", "A4299E27469FF67B", "AFD5AED1C1BC96A8", "10851C0E3858DA9F",
    "E6F51ED79B9DB21F", "64A6E14AFD36B46F", "80C7D7D45A5479AD", "05044B62FA52D080",
};
// clang-format on

TEST(Blowfish, PublishedEcbVectors) {
    for (const Vector& v : kEcbVectors) {
        SCOPED_TRACE(v.key);
        TBlowfish cipher;
        cipher.SetKey(FromHex(v.key));
        TBlowfish::Block block = BlockFromHex(v.plain);
        cipher.EncipherBlock(block);
        EXPECT_EQ(block, BlockFromHex(v.cipher));
        // Deciphers in place what the line above has just verified, so a failure here points at
        // the deciphering direction alone.
        cipher.DecipherBlock(block);
        EXPECT_EQ(block, BlockFromHex(v.plain));
    }
}

TEST(Blowfish, PublishedVariableKeyLengthVectors) {
    const std::string key = FromHex(kLongKey);
    // Starts at 1 because an empty key is refused; length 1 uses the key byte F0 and entry 0,
    // length 24 the whole key and entry 23.
    for (std::size_t length = 1; length <= std::size(kLongKeyCiphers); ++length) {
        SCOPED_TRACE(length);
        TBlowfish cipher;
        cipher.SetKey(key.substr(0, length));
        EXPECT_EQ(cipher.EncipherBytes(FromHex(kLongKeyPlain)), FromHex(kLongKeyCiphers[length - 1]));
    }
}

TEST(Blowfish, PublishedCbcVector) {
    TBlowfish cipher;
    cipher.SetMode(BlowfishMode::Cbc);
    cipher.SetKey(FromHex("0123456789ABCDEFF0E1D2C3B4A59687"));
    cipher.SetIV(BlockFromHex("FEDCBA9876543210"));
    // The length is given because the text ends in NUL bytes, at which the constructor without a
    // length would stop: 28 characters and 4 NULs make four blocks.
    const std::string plain("7654321 Now is the time for \0\0\0\0", 32);
    const std::string expected = FromHex("6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC");
    EXPECT_EQ(cipher.EncipherBytes(plain), expected);
    // No SetIV comes between the two calls, so enciphering must leave the IV as it was set;
    // otherwise the first block would come back wrong.
    EXPECT_EQ(cipher.DecipherBytes(expected), plain);
}

TEST(Blowfish, Errors) {
    TBlowfish cipher;
    // The text decodes to exactly one block, so the missing key is the only possible complaint.
    EXPECT_EQ(BlowfishMessage([&] { cipher.DecipherBase64("AAAAAAAAAAA="); }), "Blowfish: Key not set");
    TBlowfish::Block block{};
    EXPECT_EQ(BlowfishMessage([&] { cipher.EncipherBlock(block); }), "Blowfish: Key not set");

    EXPECT_EQ(BlowfishMessage([&] { cipher.SetKey(""); }), "Blowfish: Key must be between 1 and 56 bytes");
    // One byte over the limit; the 56-byte key set next is the longest accepted one and stays in
    // force for the checks that follow.
    EXPECT_EQ(BlowfishMessage([&] { cipher.SetKey(std::string(57, 'k')); }),
              "Blowfish: Key must be between 1 and 56 bytes");
    cipher.SetKey(std::string(56, 'k'));

    // The key is now set but an IV never was, and the input is one full block, so only the IV can
    // be at fault.
    cipher.SetMode(BlowfishMode::Cbc);
    EXPECT_EQ(BlowfishMessage([&] { cipher.DecipherBytes(std::string(8, 'x')); }), "Blowfish: IV not set");

    // Back in ECB the missing IV no longer matters, which leaves the length of one and a half
    // blocks as the error.
    cipher.SetMode(BlowfishMode::Ecb);
    EXPECT_EQ(BlowfishMessage([&] { cipher.DecipherBytes(std::string(12, 'x')); }),
              "Blowfish: Input not valid - length not a multiple of 8");
}

TEST(Base64, EncodesWithPadding) {
    // The inputs cover the empty string and final groups of one, two and three bytes, which end in
    // "==", "=" and nothing. The last case reaches the '/' character.
    const std::map<std::string, std::string> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"foobar", "Zm9vYmFy"},
        {"\xFF\xFE\xFD", "//79"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
    }
}

// Padding is not needed for decoding: "Zm9vYg" is "Zm9v" for "foo" plus "Yg", whose 12 bits hold
// one byte, "b". Characters outside the alphabet are dropped before grouping, so the scattered
// case reduces to "Zm9vYmFy".
TEST(Base64, DecodeSkipsOutsideCharactersAndShortensFinalGroups) {
    const std::map<std::string, std::string> cases = {
        {"Zm9vYmFy", "foobar"},
        {"Zm9vYg==", "foob"},  // final group of two characters: one byte
        {"Zm9vYg", "foob"},
        {"Zm8=", "fo"},    // final group of three: two bytes
        {"Zm9vY", "foo"},  // a lone final character gives nothing
        {"Z\r\nm9 v\tY=m=F*y\n", "foobar"},
        {"=Zm9v", "foo"},  // '=' is skipped wherever it stands
        {"--__..", ""},
        {"//79", "\xFF\xFE\xFD"},
    };
    for (const auto& [text, bytes] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<char>(i));
    }
    // Dropping 0 to 3 bytes gives lengths 256, 255, 254 and 253, which leave 1, 0, 2 and 1 bytes
    // over after groups of three, so every form of ending is met.
    for (std::size_t cut = 0; cut < 4; ++cut) {
        const std::string part = bytes.substr(cut);
        EXPECT_EQ(Base64Decode(Base64Encode(part)), part);
    }
}

const std::string kKey = "OoT3kq8ZbW1xLr5D";

TEST(Decipher, EmptyKeyOrTextIsReturnedUnchanged) {
    EXPECT_EQ(Decipher("", kKey), "");
    // This key is longer than the cipher accepts, yet there is no error: empty text is returned
    // before the key is looked at.
    EXPECT_EQ(Decipher("", std::string(60, 'k')), "");
    EXPECT_EQ(Decipher("not Base64 at all!", ""), "not Base64 at all!");
}

// A last byte from 1 to 8 is the number of bytes to remove. Any other value removes just that one
// byte: C8 is 200, more than the block holds, and "ABCDEFG" remains.
TEST(Decipher, PaddingRule) {
    struct Case {
        // Hex of the bytes as they stand after deciphering, before padding is removed.
        const char* block;
        std::string plain;
    };
    const Case cases[] = {
        {"4142434445030303", "ABCDE"},                              // last byte 3: five bytes left
        {"4142434445464701", "ABCDEFG"}, {"0808080808080808", ""},  // a whole block of padding
        {"4142434445464709", "ABCDEFG"},                            // 9: only the last byte goes
        {"4142434445464700", "ABCDEFG"},                            // 0: likewise
        {"41424344454647C8", "ABCDEFG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        EXPECT_EQ(Decipher(EncipheredBlock(c.block, kKey), kKey), c.plain);
    }
}

TEST(Decipher, EightByteValueWithOrWithoutFinalEquals) {
    const std::string text = EncipheredBlock("4142434445030303", kKey);
    // Eight bytes need 11 Base64 characters and one '='. These checks make sure that the cut below
    // removes only the '='.
    ASSERT_EQ(text.size(), 12u);
    ASSERT_EQ(text.back(), '=');
    const std::string bare = text.substr(0, 11);
    EXPECT_EQ(Decipher(bare, kKey), "ABCDE");
    EXPECT_EQ(Decipher(text, kKey), "ABCDE");
}

TEST(Decipher, LineBreaksAndEqualsInsideTheTextAreSkipped) {
    const std::string text = Encipher("Configuration WiFi Pellbox", kKey);
    std::string broken;
    // The padded 32 bytes give 44 characters, so four line breaks go in, and the "==" lands after
    // the fifth character, in the middle of a group.
    for (std::size_t i = 0; i < text.size(); ++i) {
        broken += text[i];
        if (i % 10 == 9) {
            broken += "\r\n";
        }
        if (i == 4) {
            broken += "==";
        }
    }
    EXPECT_EQ(Decipher(broken, kKey), "Configuration WiFi Pellbox");
}

TEST(Decipher, Errors) {
    // "AAAAAAAAAA==" decodes to 7 bytes; text made only of skipped characters to none.
    EXPECT_EQ(BlowfishMessage([] { Decipher("AAAAAAAAAA==", kKey); }), "Blowfish: Input not valid - too short");
    // Differs from the empty text, which is returned unchanged: this one is not empty but decodes
    // to nothing, and that is an error.
    EXPECT_EQ(BlowfishMessage([] { Decipher("==\r\n", kKey); }), "Blowfish: Input not valid - too short");
    EXPECT_EQ(BlowfishMessage([] { Decipher("I83FV2TdDPw=", std::string(57, 'k')); }),
              "Blowfish: Key must be between 1 and 56 bytes");
    // Unlike Decipher, which hands the text back when the key is empty, Encipher refuses to work
    // without a key.
    EXPECT_EQ(BlowfishMessage([] { Encipher("Pellbox", ""); }), "Blowfish: Key must be between 1 and 56 bytes");
}

TEST(Encipher, RoundTripsEveryLengthAndKeySize) {
    const std::string source = "Software\\Pellbox\\THD \xE9\xE8\x80\x01\x08\xFF plus";
    // Key lengths 1, 16 and 56: both limits and a length between them. The source holds bytes such
    // as 01 and 08 that look like padding, so some prefixes end in one.
    for (const std::string& key : {std::string("k"), kKey, std::string(56, '\xA5')}) {
        for (std::size_t length = 0; length <= source.size(); ++length) {
            SCOPED_TRACE(length);
            const std::string plain = source.substr(0, length);
            const std::string text = Encipher(plain, key);
            // An empty value gets no padding block. The checks below would not hold for it: the
            // size formula gives 8, and searching for an empty string always succeeds.
            if (plain.empty()) {
                EXPECT_EQ(text, "");
                continue;
            }
            // There is always at least one byte of padding: 7 bytes fill one block, 8 bytes take
            // two.
            EXPECT_EQ(Base64Decode(text).size(), (length / 8 + 1) * 8);
            EXPECT_EQ(text.find(plain), std::string::npos);
            EXPECT_EQ(Decipher(text, key), plain);
        }
    }
}

// The table generated at configure time holds every plain value enciphered
// with the key the program is built with. The build passes the table's path.
TEST(EncipheredStrings, GeneratedTableDeciphersWithBuiltInKey) {
#ifndef WIZ_ENCIPHERED_TABLE
    FAIL() << "the build must define WIZ_ENCIPHERED_TABLE (path of the generated table)";
#else
    const std::string plainPath = std::string(WIZ_SOURCE_DIR) + "/resources/enciphered_plain.txt";
    std::ifstream plainFile(plainPath);
    std::ifstream tableFile(WIZ_ENCIPHERED_TABLE);
    ASSERT_TRUE(plainFile) << plainPath;
    ASSERT_TRUE(tableFile) << WIZ_ENCIPHERED_TABLE;

    std::string line;
    std::vector<std::string> header;
    std::map<std::string, std::string> table;
    while (std::getline(tableFile, line)) {
        // Splits at the first '=' because the Base64 value may itself end in '='.
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            header.push_back(line);
        } else {
            table[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    EXPECT_EQ(header, (std::vector<std::string>{"[TFormWZ]", "{stStrings}"}));

    std::map<std::string, std::string> plain;
    while (std::getline(plainFile, line)) {
        const auto equals = line.find('=');
        // The plain file has no header, so a line without '=', even a blank one, stops the test.
        ASSERT_NE(equals, std::string::npos) << line;
        plain[line.substr(0, equals)] = line.substr(equals + 1);
    }
    // Equal sizes, together with the lookup of each plain key below, prove that both files hold
    // the same keys.
    ASSERT_EQ(table.size(), plain.size());
    EXPECT_EQ(plain.at("__AppBF_VispName"), "Pellbox");
    EXPECT_EQ(table.at("__AppBF_VispConfigFile"), "");
    for (const auto& [key, value] : plain) {
        SCOPED_TRACE(key);
        ASSERT_EQ(table.count(key), 1u);
        EXPECT_EQ(Decipher(table.at(key), kCipherKey), value);
        // An empty value is stored as empty text, so only the others have to differ from their
        // plain form.
        if (!value.empty()) {
            EXPECT_NE(table.at(key), value);
        }
    }
    EXPECT_EQ(std::string(kCipherKey).size(), 16u);
#endif
}

}  // namespace
}  // namespace wiz::shell
