// Secrets::Redact and Secrets::Find on their own: overlapping secrets, byte
// ranges, forgetting. (Every output of a run: tests/unit/sim/secrets_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/secrets.h"

namespace wiz {
namespace {

class SecretsTest : public ::testing::Test {
protected:
    SecretsTest() { Secrets::Clear(); }
    ~SecretsTest() override { Secrets::Clear(); }
};

TEST_F(SecretsTest, OverlappingSecretsAreHiddenWholeAndOtherTextStays) {
    Secrets::Register("abc-def1");
    Secrets::Register("def1-ghi9");
    Secrets::Register("");  // no secret
    const std::pair<std::string, std::string> cases[] = {
        {"x abc-def1-ghi9 y", "x <secret> y"},
        {"abc-def1abc-def1", "<secret><secret>"},
        {"ABC-DEF1", "ABC-DEF1"},                                // another text, not a form
        {"61 62 63 2D 64 65 66 ok", "61 62 63 2D 64 65 66 ok"},  // a part is no secret
        {"6162632d64656631", "<secret>"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Secrets::Redact(text), shown) << text;
}

TEST_F(SecretsTest, FindGivesTheBytesThatHoldASecretInAnyEncoding) {
    Secrets::Register("k\xC3\xA9y<1");                        // "kéy<1"
    std::string bytes = std::string("\x01k\xE9y<1\x02", 7) +  // CP1252 at 1
                        std::string(
                            "k\0\xE9\0y\0<\0"
                            "1\0",
                            10) +           // UTF-16 at 7
                        "k\xC3\xA9y&lt;1";  // UTF-8, XML-escaped, at 17
    EXPECT_EQ(Secrets::Find(bytes), (std::vector<std::pair<std::size_t, std::size_t>>{{1, 6}, {7, 17}, {17, 26}}));
    EXPECT_TRUE(Secrets::Find("6B C3 A9 79 3C 31").empty());  // hex dumps are text, not the bytes
    EXPECT_EQ(Secrets::Redact("6B C3 A9 79 3C 31"), "<secret>");
    Secrets::Forget("k\xC3\xA9y<1");
    EXPECT_TRUE(Secrets::Find(bytes).empty());
    EXPECT_EQ(Secrets::Redact("6b c3 a9 79 3c 31"), "6b c3 a9 79 3c 31");
}

}  // namespace
}  // namespace wiz
