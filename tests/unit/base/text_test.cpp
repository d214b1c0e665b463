// Text helpers: case folding of French texts, encodings, integer parsing.
#include <gtest/gtest.h>

#include "base/text.h"

namespace wiz {
namespace {

TEST(Text, CaseInsensitiveComparisonFoldsAsciiAndFrenchLetters) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Title_Jumpstart", "Title_JumpStart", true},
        {"PRÉPARATION", "préparation", true},
        {"ÇA", "ça", true},
        {"Œuvre", "œUVRE", true},
        {"Ÿ", "ÿ", true},
        {"é", "e", false},
        {"yes", "yes ", false},
        {"", "", true},
    };
    for (const Case& c : cases) EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(Text, ContainsAndReplaceIgnoreCase) {
    EXPECT_TRUE(ContainsText("C:\\Prog\\WIZCONNECT.EXE", ".exe"));
    EXPECT_EQ(ReplaceText("C:\\x.EXE\\wiz.Exe", ".exe", ".sib"), "C:\\x.sib\\wiz.sib");
    EXPECT_EQ(ReplaceText("Réseau RÉSEAU", "réseau", "net"), "net net");
    EXPECT_EQ(UpperCase("service pack 2 é"), "SERVICE PACK 2 É");
}

TEST(Text, StrToIntDefFallsBackOnAnythingButADecimalInteger) {
    struct Case {
        const char* text;
        int32_t want;
    } cases[] = {
        {"30", 30},         {"-5", -5}, {" 12", 12}, {"abc", -1}, {"", -1}, {"12x", -1}, {"2147483647", 2147483647},
        {"2147483648", -1}, {"1.5", -1}};
    for (const Case& c : cases) EXPECT_EQ(StrToIntDef(c.text, -1), c.want) << c.text;
}

TEST(Text, EncodingsRoundTrip) {
    std::string french = "Clé WiFi « œ » €";
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(french)), french);
    std::string cp = Utf8ToCp1252(french);
    EXPECT_EQ(cp.size(), Utf8Length(french));
    EXPECT_EQ(static_cast<unsigned char>(cp[2]), 0xE9);      // é
    EXPECT_EQ(static_cast<unsigned char>(cp.back()), 0x80);  // €
    EXPECT_EQ(Cp1252ToUtf8(cp), french);
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("\xF0\x9F\x98\x80")), "\xF0\x9F\x98\x80");  // surrogate pair
}

TEST(Text, FileNameParts) {
    EXPECT_EQ(ExtractFilePath("C:\\Program Files\\Pellbox\\wizconnect.exe"), "C:\\Program Files\\Pellbox\\");
    EXPECT_EQ(ExtractFileName("C:\\Program Files\\Pellbox\\wizconnect.exe"), "wizconnect.exe");
    EXPECT_EQ(ExtractFileExt("C:\\a.b\\file"), "");
    EXPECT_EQ(Utf8Left("éàç", 2), "éà");
}

}  // namespace
}  // namespace wiz
