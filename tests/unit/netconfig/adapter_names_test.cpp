#include "netconfig_impl/adapter_names.h"

#include <gtest/gtest.h>

namespace wiz::netconfig {
namespace {

TEST(AdapterNames, MyTrimKeepsTheBracesPartExceptOnMe) {
    struct Case {
        const char* name;
        bool me;
        const char* trimmed;
    };
    const Case cases[] = {
        {"\\DEVICE\\TCPIP_{4D36E972-E325-11CE-BFC1-08002BE10318}", false, "{4D36E972-E325-11CE-BFC1-08002BE10318}"},
        {"{A}x}", false, "{A}x}"},  // up to the last "}"
        {"no braces", false, ""},
        {"{open only", false, ""},
        {"}{", false, ""},  // no "}" after the "{"
        {"\\DEVICE\\TCPIP_{ABC}", true, "\\DEVICE\\TCPIP_{ABC}"},
    };
    for (const Case& c : cases) EXPECT_EQ(MyTrim(c.name, c.me), c.trimmed) << c.name;
}

TEST(AdapterNames, TypeNamesAndHardwareAddresses) {
    const std::pair<std::uint32_t, const char*> types[] = {
        {1, "Autre"}, {6, "Ethernet"}, {9, "Token Ring"}, {15, "FDDI"}, {23, "PPP"},
        {24, "Loopback"}, {28, "SLIP"}, {71, "71"}, {0, "0"},
    };
    for (const auto& [type, name] : types) EXPECT_EQ(AdapterTypeName(type), name) << type;
    EXPECT_EQ(HardwareAddressText({0x00, 0x0c, 0x29, 0xab, 0x0f, 0xff}), "00:0C:29:AB:0F:FF");
    EXPECT_EQ(HardwareAddressText({0x5a}), "5A");
    EXPECT_EQ(HardwareAddressText({}), "");
}

TEST(AdapterNames, RenameListPairs) {
    using P = std::vector<RenamePair>;
    struct Case {
        const char* list;
        P pairs;
    };
    const Case cases[] = {
        {"Remote NDIS based Device=Remote NDIS based Device",
         P{{"Remote NDIS based Device", "Remote NDIS based Device"}}},
        {"A=B;C=D;", P{{"A", "B"}, {"C", "D"}}},
        {"A=B;C=D", P{{"A", "B"}, {"C", "D"}}},  // the last pair ends at the text's end
        {"A=B=C;", P{{"A", "B=C"}}},            // the new name runs to the ";"
        {"=B;", P{{"", "B"}}},
        {"A=;", P{{"A", ""}}},
        {"A=B;junk", P{{"A", "B"}}},  // a rest without "=" holds no pair
        {"A=B;;", P{{"A", "B"}}},     // a rest of ";" ends the list
        {"", P{}},
        {";", P{}},
        {"no pair", P{}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRenameList(c.list), c.pairs) << c.list;
}

TEST(AdapterNames, ExclusionListEntries) {
    using L = std::vector<std::string>;
    EXPECT_EQ(TerminatedExcludeList("WiFi;WLAN"), "WiFi;WLAN;");
    EXPECT_EQ(TerminatedExcludeList("WiFi;"), "WiFi;");
    EXPECT_EQ(TerminatedExcludeList(""), "");
    EXPECT_EQ(ChargeList("PPP Adapter.;PPP Adapter;PPPoE;"), (L{"PPP Adapter.", "PPP Adapter", "PPPoE"}));
    EXPECT_EQ(ChargeList("a;;b;"), (L{"a", "", "b"}));
    EXPECT_EQ(ChargeList("unterminated"), L{});
    EXPECT_EQ(ChargeList(""), L{});
}

TEST(AdapterNames, FilterEntryMatchesEqualOrContainedNamesCaseIgnored) {
    struct Case {
        const char* name;
        const char* entry;
        bool match;
    };
    const Case cases[] = {
        {"Intel(R) WiFi Link 5100 AGN", "WiFi", true},
        {"Atheros WIFI adapter", "wifi", true},
        {"wifi", "WiFi", true},
        {"WAN Miniport (PPP Adapter.)", "PPP Adapter.", true},
        {"PPP Adapter", "PPP Adapter.", false},  // the dot counts
        {"Realtek RTL8139", "WLAN", false},
        {"Realtek RTL8139", "", false},  // an empty entry hides nothing
        {"", "", true},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceName_filtre(c.name, c.entry), c.match) << c.name << " / " << c.entry;
}

}  // namespace
}  // namespace wiz::netconfig
