// Text helpers: case folding of French texts, encodings, integer parsing.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/text.h"
#include "base/xml_escape.h"

namespace wiz {
namespace {

// Folding changes case but keeps accents, so "É" equals "é" while "é" and "e" stay different.
// Blanks count too: "yes" and "yes " differ.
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
    // Both occurrences are replaced, and the replacement goes in as given, whatever the case of
    // the text it replaces.
    EXPECT_EQ(ReplaceText("C:\\x.EXE\\wiz.Exe", ".exe", ".sib"), "C:\\x.sib\\wiz.sib");
    EXPECT_EQ(ReplaceText("Réseau RÉSEAU", "réseau", "net"), "net net");
    EXPECT_EQ(UpperCase("service pack 2 é"), "SERVICE PACK 2 É");
}

// A code page 1252 byte that is no UTF-8 reads as its Latin-1 letter: it
// matches the two UTF-8 bytes of that letter, over one byte.
struct MatchCase {
    const char* what;
    std::string haystack, needle;
    // `from` is the byte offset where the search starts. `length` counts bytes of the haystack,
    // not of the needle: "on\xE9" searched for the two-byte "\xC3\x89" gives pos 2 and length 1.
    std::size_t from, pos, length;
};

// In the partial-match row, "ababca" fails at offset 0 on its fifth byte, yet the match begins at
// 2, inside the bytes already compared. A search that skipped past those bytes would miss it.
TEST(Text, MatchesGiveTheBytesTheyCoverInTheTextSearched) {
    constexpr std::size_t npos = std::string_view::npos;
    const MatchCase cases[] = {
        {"1252 byte found by a UTF-8 letter", "on\xE9", "\xC3\x89", 0, 2, 1},
        {"UTF-8 letter found by a 1252 byte",
         "un\xC3\x89"
         "deux",
         "\xE9", 0, 2, 2},
        {"1252 bytes inside a longer needle", "R\xC9seau", "r\xC3\xA9SEAU", 0, 0, 6},
        {"ASCII, case ignored", "a.EXE.exe", ".exe", 2, 5, 4},
        {"no match", "abc", "abd", 0, npos, 0},
        {"needle longer than the text", "ab", "abc", 0, npos, 0},
        {"a partial match then the match", "aaab", "aab", 0, 1, 3},
        {"the match inside a partial one", "abababca", "ababca", 0, 2, 6},
        {"empty needle at the start point", "abc", "", 1, 1, 0},
        {"start beyond the text", "abc", "", 4, npos, 0},
        {"start at the end", "abc", "c", 3, npos, 0},
    };
    for (const MatchCase& c : cases) {
        TextMatch m = FindTextMatch(c.haystack, c.needle, c.from);
        EXPECT_EQ(m.pos, c.pos) << c.what;
        EXPECT_EQ(FindText(c.haystack, c.needle, c.from), c.pos) << c.what;
        // A search object built once from the needle must give the same result as the free
        // functions.
        TextSearch search(c.needle);
        TextMatch again = search.Find(c.haystack, c.from);
        EXPECT_EQ(again.pos, c.pos) << c.what;
        // Without a match only the position is checked; the length is then left open.
        if (c.pos != npos) {
            EXPECT_EQ(m.length, c.length) << c.what;
            EXPECT_EQ(again.length, c.length) << c.what;
        }
    }
}

TEST(Text, ReplaceTextContinuesAfterWhatMatched) {
    // Each \xE9 is one byte while the needle has two. Resuming by the needle's length would
    // swallow the "l" of "ledwlan".
    EXPECT_EQ(ReplaceText("ledpower,on\xE9ledwlan,on\xE9", "\xC3\xA9", ";"), "ledpower,on;ledwlan,on;");
    // The reverse case: a one-byte needle covers two bytes, and resuming after one would leave a
    // stray \x89 or \xA9 in the result.
    EXPECT_EQ(ReplaceText("a\xC3\x89"
                          "b\xC3\xA9"
                          "c",
                          "\xE9", "|"),
              "a|b|c");
}

// A hashed container needs equal keys to have equal hashes, so the hash must fold case and
// encoding just as the comparison does.
TEST(Text, TextHashAgreesWithSameText) {
    const std::pair<std::string, std::string> same[] = {
        {"Param_URL_QS_Halvar", "PARAM_url_qs_halvar"},
        {"PRÉPARATION", "préparation"},
        {"Œuvre", "œUVRE"},
        {"\xE9t\xE9", "ÉTÉ"},  // code page 1252 bytes read as Latin-1
    };
    for (const auto& [a, b] : same) {
        ASSERT_TRUE(SameText(a, b)) << a << " / " << b;
        EXPECT_EQ(TextHash{}(a), TextHash{}(b)) << a << " / " << b;
        EXPECT_TRUE(TextEqual{}(a, b)) << a << " / " << b;
    }
    EXPECT_NE(TextHash{}("sSysName"), TextHash{}("sSysNam"));
}

// A leading blank is accepted but trailing text is not. 2147483648 is one above the int32_t
// maximum and gives the default instead of wrapping.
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
    // The cast matters where char is signed: the byte would otherwise compare as a negative
    // number.
    EXPECT_EQ(static_cast<unsigned char>(cp[2]), 0xE9);      // é
    EXPECT_EQ(static_cast<unsigned char>(cp.back()), 0x80);  // €
    EXPECT_EQ(Cp1252ToUtf8(cp), french);
    // A character outside the code page becomes a single "?", so that conversion cannot be undone.
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("\xF0\x9F\x98\x80")), "\xF0\x9F\x98\x80");  // surrogate pair
}

TEST(Text, FileNameParts) {
    EXPECT_EQ(ExtractFilePath("C:\\Program Files\\Pellbox\\wizconnect.exe"), "C:\\Program Files\\Pellbox\\");
    EXPECT_EQ(ExtractFileName("C:\\Program Files\\Pellbox\\wizconnect.exe"), "wizconnect.exe");
    // A dot in a folder name does not start an extension.
    EXPECT_EQ(ExtractFileExt("C:\\a.b\\file"), "");
    EXPECT_EQ(Utf8Left("éàç", 2), "éà");
}

TEST(Text, XmlEscapeWritesTheFiveCharactersAsEntities) {
    EXPECT_EQ(XmlEscape("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&apos;f");
    EXPECT_EQ(XmlEscape("Clé WiFi"), "Clé WiFi");
}

}  // namespace
}  // namespace wiz
