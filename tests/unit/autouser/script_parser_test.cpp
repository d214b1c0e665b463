// The user script format: triggers, actions, blocks, settings and the errors
// a script author gets (with the line).
#include <gtest/gtest.h>

#include "autouser/script.h"

namespace wiz::autouser {
namespace {

using K = Action::Kind;
using T = Rule::Trigger;

// One script holds eight rules, and the checks read them back by index in the order they were
// written. The second rule shows that keywords match in either case, while names such as
// page_check keep their spelling.
TEST(ScriptParser, TriggersOfEveryForm) {
    Script s = ParseScript(
        "# a comment\n"
        "\n"
        "when page Page_WiFi_DataWep shows do click BCancel\n"
        "WHEN PAGE page_check SHOWS the 2nd time DO click BNext   # trailing comment\n"
        "when page Page_2P shows 11th time do click BNext\n"
        "when dialog shows do click BOK\n"
        "when dialog shows containing \"quitter l'application\" do click BNo\n"
        "at second 12.5 do press Escape\n"
        "at 3 do press Enter\n"
        "when window FrmDialer shows the 2nd time do click Dialer_BCancel\n");
    // ASSERT stops the test here on a wrong count, so the indexing below can't run past the end of
    // the vector.
    ASSERT_EQ(s.rules.size(), 8u);
    EXPECT_EQ(s.rules[0].trigger, T::Page);
    EXPECT_EQ(s.rules[0].page, "Page_WiFi_DataWep");
    // No ordinal was written, which leaves nth at 0; an explicit "1st" gives 1, so the two stay
    // distinguishable.
    EXPECT_EQ(s.rules[0].nth, 0);
    EXPECT_EQ(s.rules[0].line, 3);
    EXPECT_EQ(s.rules[1].page, "page_check");
    EXPECT_EQ(s.rules[1].nth, 2);
    EXPECT_EQ(s.rules[2].nth, 11);
    EXPECT_EQ(s.rules[3].trigger, T::Dialog);
    EXPECT_EQ(s.rules[3].contains, "");
    EXPECT_EQ(s.rules[4].contains, "quitter l'application");
    EXPECT_EQ(s.rules[5].trigger, T::At);
    // Seconds become milliseconds: 12.5 gives 12500. The word "second" is optional, so "at 3"
    // gives 3000.
    EXPECT_EQ(s.rules[5].at_ms, 12500u);
    EXPECT_EQ(s.rules[6].at_ms, 3000u);
    EXPECT_EQ(s.rules[7].trigger, T::Window);
    // A window rule keeps the window's name in the same field that a page rule uses for its page.
    EXPECT_EQ(s.rules[7].page, "FrmDialer");
    EXPECT_EQ(s.rules[7].nth, 2);
    // The script sets neither value, so these two checks pin the defaults.
    EXPECT_TRUE(s.autopilot);
    EXPECT_EQ(s.think_ms, 800u);
}

// All fifteen actions sit in a single rule, separated by semicolons; the adjacent literals join
// into one script line. Indexes below follow that order.
TEST(ScriptParser, EveryActionWithItsArguments) {
    Script s = ParseScript(
        "when page P shows do click BNext; type Wep1 \"a \\\"b\\\" c\"; select LB_AP \"Pellbox 12\"; "
        "select CBX_NetDevice #2; key Wep1 8; key Wep1 0x16; key Wep1 \"é\"; press enter; press Escape; "
        "wait 1500; autopilot off; autopilot ON; show Page_Check; unplug \"Intel(R) PRO\"; plug Realtek\n");
    ASSERT_EQ(s.rules.size(), 1u);
    const auto& a = s.rules[0].actions;
    ASSERT_EQ(a.size(), 15u);
    EXPECT_EQ(a[0].kind, K::Click);
    EXPECT_EQ(a[0].control, "BNext");
    EXPECT_EQ(a[1].kind, K::Type);
    EXPECT_EQ(a[1].control, "Wep1");
    // The parser receives \" inside the quoted argument and stores a bare quote; the spaces stay
    // part of the text.
    EXPECT_EQ(a[1].text, "a \"b\" c");
    EXPECT_FALSE(a[1].replace);
    EXPECT_EQ(a[2].kind, K::Select);
    EXPECT_EQ(a[2].text, "Pellbox 12");
    // Selecting by text leaves index at -1, whereas "#2" sets it to 2.
    EXPECT_EQ(a[2].index, -1);
    EXPECT_EQ(a[3].index, 2);
    // An unquoted key argument is a character code, decimal or with 0x: 8 is backspace. A quoted
    // one stands for its character, so é gives one code point although it takes two bytes in
    // UTF-8.
    EXPECT_EQ(a[4].code, U'\b');
    EXPECT_EQ(a[5].code, char32_t{0x16});
    EXPECT_EQ(a[6].code, U'é');
    // The script says "enter"; the stored text has the canonical capital.
    EXPECT_EQ(a[7].text, "Enter");
    EXPECT_EQ(a[8].text, "Escape");
    EXPECT_EQ(a[9].kind, K::Wait);
    EXPECT_EQ(a[9].ms, 1500u);
    EXPECT_EQ(a[10].kind, K::Autopilot);
    EXPECT_FALSE(a[10].on);
    EXPECT_TRUE(a[11].on);
    EXPECT_EQ(a[12].kind, K::Show);
    EXPECT_EQ(a[12].text, "Page_Check");
    EXPECT_EQ(a[13].kind, K::Unplug);
    EXPECT_EQ(a[13].text, "Intel(R) PRO");
    EXPECT_EQ(a[14].kind, K::Plug);
    EXPECT_EQ(a[14].text, "Realtek");
}

// Settings stand on lines of their own outside the rules, and a "do" with nothing after it opens a
// block that runs to "end".
TEST(ScriptParser, BlocksAndSettings) {
    Script s = ParseScript(
        "autopilot off\n"
        "think 250\n"
        "when page Page_WiFi_DataWep shows 1st time do\n"
        "    type Wep1 \"0123456789\"\n"
        "\n"
        "    type Wep1b \"0123456789\"; click BNext\n"
        "end\n"
        "when dialog shows do click BOK\n");
    EXPECT_FALSE(s.autopilot);
    EXPECT_EQ(s.think_ms, 250u);
    ASSERT_EQ(s.rules.size(), 2u);
    // One action on the first line and two on the last make three; the blank line between them
    // adds none.
    EXPECT_EQ(s.rules[0].actions.size(), 3u);
    EXPECT_EQ(s.rules[0].nth, 1);
    EXPECT_EQ(s.rules[1].line, 8);
}

TEST(ScriptParser, ErrorsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        // Only a part of the message, searched for in what(), so the wording around it can change
        // freely.
        const char* reason;
    };
    // A block still open at the end of the text is reported at the line that opened it (1), but a
    // new rule inside an open block is reported at its own line (3). "0x" without digits counts as
    // no number, while "0xZZ" is a bad code.
    const Case cases[] = {
        {"click BNext\n", 1, "unknown statement"},
        {"\nwhen page P shows click BNext\n", 2, "ordinal"},
        {"when page shows do click BNext\n", 1, "name is missing"},
        {"when window shows do click X\n", 1, "the window's name is missing"},
        {"when form F shows do click X\n", 1, "'page', 'window' or 'dialog'"},
        {"when dialog shows containing do click X\n", 1, "text is missing"},
        {"at second soon do press Enter\n", 1, "seconds expected"},
        {"at 1.2345 do press Enter\n", 1, "seconds expected"},
        {"when page P shows do\n  click BNext\n", 1, "no 'end'"},
        {"when page P shows do\n  click BNext\nwhen dialog shows do click BOK\n", 3, "'end' expected"},
        {"when page P shows do\nend\n", 1, "without actions"},
        {"when page P shows do click\n", 1, "missing click"},
        {"when page P shows do type Wep1\n", 1, "missing type: the text"},
        {"when page P shows do click A B\n", 1, "too many words"},
        {"when page P shows do click A;; click B\n", 1, "empty action"},
        {"when page P shows do select LB #1x\n", 1, "bad index"},
        {"when page P shows do key Wep1 abc\n", 1, "must be a number"},
        {"when page P shows do key Wep1 0x\n", 1, "must be a number"},
        {"when page P shows do key Wep1 0xZZ\n", 1, "bad code"},
        {"when page P shows do key Wep1 \"ab\"\n", 1, "one character"},
        {"when page P shows do key Wep1 0\n", 1, "out of range"},
        {"when page P shows do press Tab\n", 1, "Enter or Escape"},
        {"when page P shows do wait soon\n", 1, "milliseconds"},
        {"when page P shows do autopilot maybe\n", 1, "on or off"},
        {"when page P shows do dance\n", 1, "unknown action"},
        {"when page P shows do show\n", 1, "missing show: the page's name"},
        {"when page P shows do show Page_A Page_B\n", 1, "too many words"},
        {"when page P shows do type Wep1 \"open\n", 1, "not closed"},
        {"think fast\n", 1, "think"},
        {"autopilot\n", 1, "autopilot on|off"},
    };
    for (const Case& c : cases) {
        try {
            ParseScript(c.text);
            // Reached only if the parser accepted the text; the failure is recorded and the
            // remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.text << " -> " << e.what();
        }
    }
}

// Describe gives the length of typed text in place of the text: "s3cr3t-k3y" has 10 characters. A
// quoted key is counted the same way, in the singular, but a key given as a number is shown as
// that number.
TEST(ScriptParser, DescriptionsNeverCarryTypedText) {
    Script s = ParseScript("when page P shows do type Wep1 \"s3cr3t-k3y\"; key Wep1 \"x\"; key Wep1 8\n");
    const auto& a = s.rules[0].actions;
    EXPECT_EQ(Describe(a[0]), "type Wep1 (10 characters)");
    EXPECT_EQ(Describe(a[1]), "key Wep1 (1 character)");
    EXPECT_EQ(Describe(a[2]), "key Wep1 8");
}

}  // namespace
}  // namespace wiz::autouser
