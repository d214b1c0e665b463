#include "netconfig_impl/soundex.h"

#include <gtest/gtest.h>

namespace wiz::netconfig {
namespace {

TEST(Soundex, CodesOfTheClassicNamesAndTheirLengths) {
    struct Case {
        const char* text;
        std::size_t length;
        const char* code;
    };
    const Case cases[] = {
        {"Robert", 4, "R163"},
        {"Rupert", 4, "R163"},
        {"rubin", 4, "R150"},      // first letter upper-cased
        {"Ashcraft", 4, "A261"},   // H does not part the two 2s
        {"Tymczak", 4, "T522"},    // Y parts nothing, but Z after C is one digit
        {"Pfister", 4, "P236"},    // F after P scores as the first letter does
        {"Honeyman", 4, "H555"},   // vowels part equal digits
        {"a", 4, "A000"},          // padded
        {"Robert", 1, "R"},
        {"Robert", 6, "R16300"},
        {"3Com EtherLink", 4, "3253"},  // any first character is kept
        {"", 4, ""},
        {"Robert", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Soundex(c.text, c.length), c.code) << c.text << " / " << c.length;
}

TEST(Soundex, FuzzyTestFindsASharedRunOfTheCodes) {
    struct Case {
        const char* a;
        const char* b;
        bool match;
    };
    const Case cases[] = {
        {"Realtek RTL8139 Family PCI Fast Ethernet NIC", "Realtek RTL8139 Family PCI Fast Ethernet NIC", true},
        // The registry's name carries more words: a run of six digits is shared.
        {"Realtek RTL8139 Family PCI Fast Ethernet NIC - Packet Scheduler Miniport",
         "Realtek RTL8139 Family PCI Fast Ethernet NIC", true},
        // The run may start anywhere in the first name's code.
        {"Carte Realtek RTL8139 Family PCI", "Realtek RTL8139 Family PCI Fast Ethernet NIC", true},
        {"Intel(R) PRO/100 VE Network Connection", "Broadcom NetXtreme Gigabit Ethernet", false},
        // A short code shortens the run: "L5" is found in "L5263".
        {"Lan", "Lan Card", true},
        {"Lan", "Wan Card", false},
        // A code of one character keeps the width of six: never a match.
        {"Aaa", "Aaa", false},
        {"", "", false},
        {"Realtek", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundexFuzzyMatch(c.a, c.b), c.match) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace wiz::netconfig
