// Transcript lines: the text form's quoting, the JSON form, and secrets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/trace.h"
#include "autouser/transcript.h"

namespace wiz::autouser {
namespace {

// Each event is formatted and compared with its complete line, so spacing and field order are
// checked along with the quoting.
TEST(TranscriptLines, TextFormQuotesOnlyWhatNeedsIt) {
    struct Case {
        Event event;
        const char* line;
    };
    Event page("page");
    // 1300 ms prints as 1.300, padded to nine columns; 12345678 ms fills all nine as 12345.678.
    page.ms = 1300;
    page.Set("name", "Page_Welcome").Set("title", "PRÉPARATION");
    page.Set("buttons", std::vector<std::string>{"Next", "Cancel"});
    Event reg("registry_set");
    reg.ms = 12345678;
    // A space, an empty value and a quote or line break each force quotes, with the last two
    // escaped.
    reg.Set("key", "HKEY_CURRENT_USER\\Software\\X Y").Set("name", "").Set("value", "a\"b\r\nc");
    Event end("end");
    // The explicit type selects the integer form of Set, which also takes text, lists and flags.
    end.Set("exit", std::int64_t{0});
    Event list("page_update");
    list.Set("name", "P").Set("buttons", std::vector<std::string>{}).Set("flag", true);
    const Case cases[] = {
        {page, "    1.300 page Page_Welcome title=PRÉPARATION buttons=[Next,Cancel]"},
        {reg, "12345.678 registry set \"HKEY_CURRENT_USER\\Software\\X Y\" name=\"\" value=\"a\\\"b\\r\\nc\""},
        {end, "    0.000 end exit=0"},
        {list, "    0.000 page update P buttons=[] flag=yes"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatText(c.event), c.line);
}

// The secret is forgotten before anything is formatted, so the checks pass only if OnEvent had
// already hidden it in the stored event.
TEST(TranscriptLines, JsonLinesSurviveBadTextAndSecretsNeverShow) {
    Secrets::Register("hunter2-key");
    Transcript t;
    Event e("dialog");
    e.ms = 2500;
    e.Set("text", std::string("Cl\xE9 hunter2-key refus\xE9"))  // CP1252 bytes, not UTF-8
        .Set("buttons", std::vector<std::string>{"OK", "hunter2-key"});
    t.OnEvent(e);
    Secrets::Forget("hunter2-key");
    ASSERT_EQ(t.Events().size(), 1u);
    EXPECT_EQ(t.Dump().find("hunter2-key"), std::string::npos);
    // Parsing throws on invalid UTF-8, so getting past this line shows that the stray E9 bytes
    // were dealt with.
    nlohmann::json j = nlohmann::json::parse(FormatJson(t.Events()[0]));
    EXPECT_EQ(j["t"], 2.5);
    EXPECT_EQ(j["event"], "dialog");
    EXPECT_NE(j["text"].get<std::string>().find("<secret>"), std::string::npos);
    EXPECT_EQ(j["buttons"][1], "<secret>");
}

// Four page events give three entries: the second Page_Welcome directly repeats the first, while
// the last one follows another page and counts again.
TEST(TranscriptLines, PageSequenceCountsARedisplayOnce) {
    Transcript t;
    for (const char* p : {"Page_Welcome", "Page_Welcome", "Page_WiFi_DataWep", "Page_Welcome"})
        t.OnEvent(Event("page").Set("name", p));
    t.OnEvent(Event("page_update").Set("name", "Page_Welcome"));
    EXPECT_EQ(t.PageSequence(), (std::vector<std::string>{"Page_Welcome", "Page_WiFi_DataWep", "Page_Welcome"}));
}

}  // namespace
}  // namespace wiz::autouser
