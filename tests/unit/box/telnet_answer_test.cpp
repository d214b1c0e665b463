// A Telnet server's answer made fit for the transcript.
#include "box_impl/telnet_answer.h"

#include <gtest/gtest.h>

namespace wiz::test {
namespace {

using box::kMaxTelnetAnswer;
using box::TelnetAnswer;

std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

TEST(TelnetAnswer, DropsNegotiationAndShowsOtherBytesAsQuestionMarks) {
    struct Case {
        const char* what;
        std::vector<std::string> pieces;
        std::string text;
    } cases[] = {
        {"plain banner", {"Pellbox THD\r\nlogin: "}, "Pellbox THD\r\nlogin: "},
        {"options", {Bytes({255, 251, 1, 255, 253, 3}) + "Hi"}, "Hi"},
        {"option split over pieces", {Bytes({'a', 255}), Bytes({251}), Bytes({24, 'b'})}, "ab"},
        {"sub-negotiation", {Bytes({'x', 255, 250, 24, 1, 255, 255, 255, 240, 'y'})}, "xy"},
        {"escaped 255 and two-byte command", {Bytes({255, 255, 255, 241, 'z'})}, "?z"},
        {"control and 8-bit bytes", {Bytes({'a', 0, 7, 0xC3, 0xA9, '\t', 'b'})}, "a????\tb"},
    };
    for (const Case& c : cases) {
        TelnetAnswer answer;
        std::string out;
        for (const std::string& piece : c.pieces) answer.Feed(piece, out);
        EXPECT_EQ(out, c.text) << c.what;
    }
}

TEST(TelnetAnswer, KeepsAtMostItsBoundPerConnection) {
    TelnetAnswer answer;
    std::string out;
    const std::string chunk(1000, 'x');
    for (int i = 0; i < 1000; ++i) answer.Feed(chunk, out);  // a megabyte
    EXPECT_EQ(out.size(), kMaxTelnetAnswer);
    EXPECT_EQ(answer.Kept(), kMaxTelnetAnswer);
    answer.Reset();
    out.clear();
    answer.Feed("again", out);
    EXPECT_EQ(out, "again");
}

}  // namespace
}  // namespace wiz::test
