// Addresses in the TCP/IP store's octet form: parsing, splitting and the two
// ways back to text.
#include "netconfig_impl/ip_octets.h"

#include <gtest/gtest.h>

#include "unit/netconfig/tcpip_fixture.h"

namespace wiz::test {
namespace {

using netconfig::BreakString;
using netconfig::IPToRegText;
using netconfig::IPToText;
using netconfig::ParseIP;
using netconfig::TIPOctets;

TEST(IpOctets, ParseKeepsFourNormalisedPartsOrFallsBackToZero) {
    struct Case {
        std::string text;
        TIPOctets expected;
        const char* traced;  // "" when nothing is traced
    };
    const TIPOctets zero = TIPOctets::Zero();
    // The range check sees the part after the cut: "0255" becomes "025" and reads 25, while "4567"
    // becomes "456" and fails. In the multi-string case the length 15 (7 + 1 + 7) keeps the zero
    // byte, where std::string would otherwise stop, and the literal is split so that "\0" and "5"
    // do not join into the octal escape "\05".
    const Case cases[] = {
        {"192.168.001.010", Ip("192", "168", "1", "10"), ""},
        {"1234.5.6.7", Ip("123", "5", "6", "7"), ""},  // cut to three characters, then read
        {"0.0.0.0", zero, ""},
        {"1.2.3.4.", Ip("1", "2", "3", "4"), ""},  // a trailing "." ends the fourth part
        {"255.255.255.0", Ip("255", "255", "255", "0"), ""},
        {"256.1.1.1", zero, "Invalide IP.A format (256.1.1.1) set to 0.0.0.0"},
        {"1.300.1.1", zero, "Invalide IP.B format (1.300.1.1) set to 0.0.0.0"},
        {"1.1.-1.1", zero, "Invalide IP.C format (1.1.-1.1) set to 0.0.0.0"},
        {"1.1.1.999", zero, "Invalide IP.D format (1.1.1.999) set to 0.0.0.0"},
        {"1.2.3", zero, "Invalide IP format (1.2.3) set to 0.0.0.0"},
        {"1.2.3.4.5", zero, "Invalide IP format (1.2.3.4.5) set to 0.0.0.0"},
        {"", zero, "Invalide IP format () set to 0.0.0.0"},
        {"192168", zero, "Invalide IP format (192168) set to 0.0.0.0"},
        {"a.b.c.d", zero, "Invalide IP format (a.b.c.d) set to 0.0.0.0"},
        {"1..2.3", zero, "Invalide IP format (1..2.3) set to 0.0.0.0"},
        {"1.2.3.4x", zero, "Invalide IP format (1.2.3.4x) set to 0.0.0.0"},
        {"1.2.3.0255", Ip("1", "2", "3", "25"), ""},                               // "025"
        {"1.2.3.4567", zero, "Invalide IP.D format (1.2.3.4567) set to 0.0.0.0"},  // "456"
        // Two addresses of a multi-string value, zero separator kept.
        {std::string("1.2.3.4\0"
                     "5.6.7.8",
                     15),
         zero, "Invalide IP format (1.2.3.4\\05.6.7.8) set to 0.0.0.0"},
    };
    for (const Case& c : cases) {
        MemoryTraceSink sink;
        TraceLog::SetEnabled(true);
        TraceLog::AddSink(&sink);
        TraceChannel channel("AdapterManager");
        TIPOctets ip = ParseIP(c.text, &channel);
        // The sink is local to this turn of the loop, so it is unhooked before it goes out of
        // scope. A new one per case also makes the count below concern a single text.
        TraceLog::RemoveSink(&sink);
        TraceLog::SetEnabled(false);
        EXPECT_EQ(ip, c.expected) << c.text;
        if (*c.traced) {
            ASSERT_EQ(sink.lines.size(), 1u) << c.text;
            EXPECT_EQ(sink.lines[0].text, c.traced);
        } else {
            EXPECT_TRUE(sink.lines.empty()) << c.text << "\n" << sink.Dump();
        }
    }
}

// A separator closes the part before it, so a final one adds no empty part: "a..b." gives three
// parts, "." gives one empty part and the empty text gives none.
TEST(IpOctets, BreakStringEndsAPartAtEverySeparator) {
    using List = std::vector<std::string>;
    EXPECT_EQ(BreakString("a.b", '.'), (List{"a", "b"}));
    EXPECT_EQ(BreakString("a..b.", '.'), (List{"a", "", "b"}));
    EXPECT_EQ(BreakString(".a", '.'), (List{"", "a"}));
    EXPECT_EQ(BreakString(".", '.'), (List{""}));
    EXPECT_EQ(BreakString("", '.'), List{});
    EXPECT_EQ(BreakString("1.1.1.1,8.8.8.8", ','), (List{"1.1.1.1", "8.8.8.8"}));
}

TEST(IpOctets, BackToText) {
    struct Case {
        TIPOctets ip;
        const char* text;
        const char* reg_text;
    } cases[] = {
        {Ip("192", "168", "1", "10"), "192.168.1.10", "192.168.1.10"},
        {Ip("192", "168", "001", "010"), "192.168.001.10", "192.168.001.010"},  // only the fourth part is read
        {Ip("10", "", "", ""), "10.0.0.0", "10..."},
        {Ip("1", "2", "3", "x"), "0.0.0.0", "1.2.3.x"},
        {TIPOctets{}, "", "..."},
        {Ip("", "1", "2", "3"), "", ".1.2.3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IPToText(c.ip), c.text) << c.reg_text;
        EXPECT_EQ(IPToRegText(c.ip), c.reg_text);
    }
    // What ParseIP keeps reads back as typed, leading zeros dropped.
    EXPECT_EQ(IPToText(ParseIP("192.168.001.010")), "192.168.1.10");
}

}  // namespace
}  // namespace wiz::test
