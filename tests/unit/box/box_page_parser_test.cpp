// The status page parser: value lines, defaults and flag rules, the seed
// files beside the program, channels and LEDs.
#include <gtest/gtest.h>

#include "base/text.h"
#include "box_impl/named_value_store.h"
#include "box_impl/split_pieces.h"
#include "box_impl/tdm_xbthd_tools.h"
#include "sim/box_status_page.h"
#include "support/param_name.h"
#include "support/sim_wizard.h"

namespace wiz::test {
namespace {

using box::TDM_XBTHD_Tools;
using box::TXBTHD_Data;

// Returns the record by value because the parser dies with this call. Callers create a SimWizard
// first, since parsing also looks for seed files through the installed PC.
TXBTHD_Data Parse(const std::string& page) {
    TDM_XBTHD_Tools tools;
    tools.SetPageContent(page);
    return tools.XBTHD_Data();
}

// One page text and two values read from it: a text key, which shows "<?>" when its line was not
// accepted, and a flag, which then stays false.
struct LineCase {
    const char* what;
    std::string page;
    std::string sys_name;  // what sSysName reads
    bool operational;
};

class PageLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(PageLines, GiveTheirValues) {
    SimWizard w;
    const LineCase& c = GetParam();
    TXBTHD_Data d = Parse(c.page);
    EXPECT_EQ(d.sSysName, c.sys_name) << c.what;
    EXPECT_EQ(d.CmOperational, c.operational) << c.what;
}

// A value line is the name at the start of the line, blanks aside, then an equals sign with a
// space on both sides, then the value in apostrophes. The value ends at the first
// apostrophe-semicolon, so 'a';b'; gives "a", and apostrophes left inside are dropped, so 'l'box';
// gives "lbox". Blanks inside the apostrophes are kept, as "  Salon" shows. When a name comes
// twice, in whatever case, the later line wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageLines,
    ::testing::Values(
        LineCase{"plain line", "sSysName = 'My box';\nsCmConnectivityState = 'Operational';\n", "My box", true},
        LineCase{"lower-case value", "sCmConnectivityState = 'operational';", "<?>", true},
        LineCase{"no space before the apostrophe", "sCmConnectivityState ='Operational';", "<?>", false},
        LineCase{"no space after the equals sign", "sSysName='Box';", "<?>", false},
        LineCase{"a keyword before the name", "var sCmConnectivityState = 'Operational';\nvar sSysName = 'X';", "<?>",
                 false},
        LineCase{"names in any case", "SSYSNAME = 'Upper';\nscmconnectivitystate = 'OPERATIONAL';", "Upper", true},
        LineCase{"value cut at the first apostrophe-semicolon", "sSysName = 'a';b';", "a", false},
        LineCase{"apostrophes inside removed", "sSysName = 'l'box';", "lbox", false},
        LineCase{"spaces and CR trimmed", "   sSysName   = '  Salon';  \r\nsCmConnectivityState = 'Operational';\r\n",
                 "  Salon", true},
        LineCase{"later line wins", "sCmConnectivityState = 'Operational';\nsCmConnectivityState = 'NotReady';", "<?>",
                 false},
        LineCase{"later line wins, other way",
                 "sCmConnectivityState = 'NotReady';\nSCMCONNECTIVITYSTATE = 'Operational';", "<?>", true},
        LineCase{"no value lines", "<html><body>500 Internal Server Error</body></html>", "<?>", false}),
    [](const auto& info) { return ParamName(info.param.what); });

TEST(PageParser, MissingKeysTakeTheirDefaults) {
    SimWizard w;
    // One unrelated value makes the page non-empty, which is needed for the parse to run at all;
    // the keys checked below are then missing, except sHwVer.
    TXBTHD_Data d = Parse("sHwVer = '2.1';");
    EXPECT_EQ(d.gItemSepChar, ",");
    EXPECT_EQ(d.gLineSepChar, ";");
    EXPECT_EQ(d.sSysContact, "Pellbox THD");
    EXPECT_EQ(d.sSysName, "<?>");
    EXPECT_EQ(d.sSysLocation, "<?>");
    EXPECT_EQ(d.sSysDescr, "<?>");
    EXPECT_EQ(d.sSwVer, "");
    EXPECT_EQ(d.sHwVer, "2.1");
    EXPECT_FALSE(d.InternetAllowed);
    EXPECT_FALSE(d.CmOperational);
    EXPECT_FALSE(d.WifiEnabled);
    EXPECT_FALSE(d.NetworkDHCP);
}

// The status page's keys as the box's format lists them, in the order they
// are read: text (with its default), flag (with the text that makes it true)
// or channel.
struct FormatKey {
    // What `rule` means depends on `kind`: a default for a text, the matching value for a flag.
    // For a channel it is only a filler and is not compared.
    const char* name;
    box::PageKey::Kind kind;
    const char* rule;
};
constexpr box::PageKey::Kind kText = box::PageKey::Kind::Text;
constexpr box::PageKey::Kind kFlag = box::PageKey::Kind::Flag;
constexpr box::PageKey::Kind kStream = box::PageKey::Kind::Stream;
const FormatKey kFormat[] = {
    {"gItemSepChar", kText, ","},
    {"gLineSepChar", kText, ";"},
    {"sSysContact", kText, "Pellbox THD"},
    {"sSysName", kText, "<?>"},
    {"sSysLocation", kText, "<?>"},
    {"sSysDescr", kText, "<?>"},
    {"sSysObjectID", kText, ""},
    {"sHwVer", kText, ""},
    {"sSwVer", kText, ""},
    {"sSysUptime", kText, ""},
    {"sCurrentSysTime", kText, ""},
    {"sLedGetStatus", kText, ""},
    {"sInternetConnectivityState", kFlag, "Allowed"},
    {"sCmConnectivityState", kFlag, "Operational"},
    {"sDSChannel0", kStream, ""},
    {"sDSChannel1", kStream, ""},
    {"sDSChannel2", kStream, ""},
    {"sUSChannel", kStream, ""},
    {"iHttpWanPort", kText, ""},
    {"iHttpLanPort", kText, ""},
    {"sCmCert", kText, ""},
    {"sCmMac", kText, ""},
    {"sMtaMac", kText, ""},
    {"sWanMac", kText, ""},
    {"sLanMac", kText, ""},
    {"sUsbMac", kText, ""},
    {"sCmIp", kText, ""},
    {"sMtaIp", kText, ""},
    {"sWanIp", kText, ""},
    {"sLanIp", kText, ""},
    {"sWifiX1Ip", kText, ""},
    {"sWifiX2Ip", kText, ""},
    {"sWifiX3Ip", kText, ""},
    {"sDmzIp", kText, ""},
    {"sWanDefaultGw", kText, ""},
    {"sWanDns", kText, ""},
    {"sNetworkSetting", kFlag, "DHCP"},
    {"iAutoDns", kFlag, "1"},
    {"sManullyDns", kText, ""},
    {"sStaticIp", kText, ""},
    {"iAllowPingWan", kFlag, "1"},
    {"sWifiStandard", kText, ""},
    {"iWifiChannel", kText, ""},
    {"iWifiCurrentChannel", kText, ""},
    {"sWiFiACL", kText, ""},
    {"iWifiEnabled", kFlag, "1"},
    {"sWifiESSID", kText, ""},
    {"iWifiHideSSID", kFlag, "1"},
    {"sWifiBeaconType", kText, ""},
    {"sWifiWEPEncryption", kText, ""},
    {"sWifiWEPKey1", kText, ""},
    {"sWifiWPAEncryption", kText, ""},
    {"sWifiWPADefaultKey", kText, ""},
    {"iWifiACLEnable", kFlag, "1"},
    {"iWifiX1Enabled", kFlag, "1"},
    {"sWifiX1ESSID", kText, ""},
    {"iWifiX1HideSSID", kFlag, "1"},
    {"sWifiX1BeaconType", kText, ""},
    {"sWifiX1WEPEncryption", kText, ""},
    {"sWifiX1WEPKey1", kText, ""},
    {"sWifiX1WPAEncryption", kText, ""},
    {"sWifiX1WPADefaultKey", kText, ""},
    {"iWifiX1ACLEnable", kFlag, "1"},
    {"iWifiX1DhcpEnable", kFlag, "1"},
    {"sWifiX1DhcpPool", kText, ""},
    {"iLanDhcpEnable", kFlag, "1"},
    {"sLanDhcpPool", kText, ""},
    {"sLanDhcpLeaseInfo", kText, ""},
    {"sLanDhcpReserveLeaseInfo", kText, ""},
};

TEST(PageParser, TheKeysAreTheFormatsNamesInOrderWithTheirDefaultsAndRules) {
    const std::vector<box::PageKey>& keys = box::PageKeys();
    // The sizes must agree before the loop, which indexes both lists with the same counter. A key
    // added to the parser therefore needs a row here, at the same place.
    ASSERT_EQ(keys.size(), std::size(kFormat));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(kFormat[i].name);
        // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(keys[i].name, kFormat[i].name);
        EXPECT_EQ(keys[i].kind, kFormat[i].kind);
        if (kFormat[i].kind != kStream) {
            EXPECT_STREQ(keys[i].rule, kFormat[i].rule);
        }
    }
}

TEST(PageParser, EveryFlagFollowsItsRule) {
    SimWizard w;
    struct Flag {
        const char* name;
        const char* rule;
        // A pointer to member ties each key to its field of the record, so one loop can check
        // every flag on three different records.
        bool TXBTHD_Data::*field;
    } flags[] = {
        {"sInternetConnectivityState", "Allowed", &TXBTHD_Data::InternetAllowed},
        {"sCmConnectivityState", "Operational", &TXBTHD_Data::CmOperational},
        {"sNetworkSetting", "DHCP", &TXBTHD_Data::NetworkDHCP},
        {"iAutoDns", "1", &TXBTHD_Data::AutoDns},
        {"iAllowPingWan", "1", &TXBTHD_Data::AllowPingWan},
        {"iWifiEnabled", "1", &TXBTHD_Data::WifiEnabled},
        {"iWifiHideSSID", "1", &TXBTHD_Data::WifiHideSSID},
        {"iWifiACLEnable", "1", &TXBTHD_Data::WifiACLEnable},
        {"iWifiX1Enabled", "1", &TXBTHD_Data::WifiX1Enabled},
        {"iWifiX1HideSSID", "1", &TXBTHD_Data::WifiX1HideSSID},
        {"iWifiX1ACLEnable", "1", &TXBTHD_Data::WifiX1ACLEnable},
        {"iWifiX1DhcpEnable", "1", &TXBTHD_Data::WifiX1DhcpEnable},
        {"iLanDhcpEnable", "1", &TXBTHD_Data::LanDhcpEnable},
    };
    // Each flag key with its own text (in another case) is true; with "0"
    // false; with a longer text false.
    std::string on, off, longer;
    // For sNetworkSetting the three pages hold 'dhcp', '0' and 'DHCPx'. The last one shows that
    // the whole value is compared, not just its beginning.
    for (const Flag& f : flags) {
        on += std::string(f.name) + " = '" + LowerCase(f.rule) + "';\n";
        off += std::string(f.name) + " = '0';\n";
        longer += std::string(f.name) + " = '" + f.rule + "x';\n";
    }
    TXBTHD_Data d_on = Parse(on), d_off = Parse(off), d_longer = Parse(longer);
    for (const Flag& f : flags) {
        EXPECT_TRUE(d_on.*f.field) << f.name;
        EXPECT_FALSE(d_off.*f.field) << f.name;
        EXPECT_FALSE(d_longer.*f.field) << f.name;
    }
}

TEST(PageParser, DataIniBesideTheProgramSuppliesMissingKeys) {
    SimWizard w;
    // The folder keeps its final backslash, so a file name can be appended directly.
    const std::string folder = ExtractFilePath(w.pc.os.program_path);
    ASSERT_EQ(w.pc.files.WriteFile(folder + "Data.ini",
                                   "[Section]\nsCmConnectivityState=Operational\nsSysName=Depuis le fichier\n"),
              platform::kErrorSuccess);
    // This page names neither of the file's keys, so both values come from the file.
    TXBTHD_Data d = Parse("sHwVer = '2.1';");
    EXPECT_TRUE(d.CmOperational);
    EXPECT_EQ(d.sSysName, "Depuis le fichier");
    // The page's own value wins over the file's; the file is left as it was.
    d = Parse("sCmConnectivityState = 'NotReady';");
    EXPECT_FALSE(d.CmOperational);
    std::string bytes;
    // Reading the file back shows that the page's value replaced the seed in memory only.
    ASSERT_EQ(w.pc.files.ReadFile(folder + "Data.ini", &bytes), platform::kErrorSuccess);
    EXPECT_EQ(bytes, "[Section]\nsCmConnectivityState=Operational\nsSysName=Depuis le fichier\n");
}

// An operator's Data.ini saved as UTF-8 with its byte-order mark, a line of
// it added later in code page 1252: the LED list ends in a 1252 "é" while
// the line separator is a UTF-8 "é".
TEST(PageParser, DataIniWithAByteOrderMarkAndMixedBytesParses) {
    SimWizard w;
    const std::string folder = ExtractFilePath(w.pc.os.program_path);
    ASSERT_EQ(w.pc.files.WriteFile(folder + "Data.ini",
                                   "\xEF\xBB\xBF[Section]\r\n"
                                   "sCmConnectivityState=Operational\r\n"
                                   "gLineSepChar=\xC3\xA9\r\n"
                                   "sLedGetStatus=ledpower,on\xE9ledwlan,on\xE9\r\n"),
              platform::kErrorSuccess);
    TXBTHD_Data d = Parse("sHwVer = '2.1';");
    // The mark is no part of the first line: the section header is read.
    EXPECT_TRUE(d.CmOperational);
    EXPECT_EQ(d.gLineSepChar, "\xC3\xA9");
    // Entries 0 and 3 are ledpower and ledwlan. The two-byte separator matches the one-byte \xE9
    // in the list, and the next piece starts one byte on; a step of two would turn "ledwlan" into
    // "edwlan" and leave its light off.
    std::array<bool, 10> expected{true, false, false, true, false, false, false, false, false, false};
    EXPECT_EQ(d.Leds, expected);
}

struct ChannelCase {
    std::string value;
    // Fields the value does not supply are expected as empty texts, so the whole record is
    // compared, not only the filled part.
    std::vector<std::string> fields;  // the eight fields
    const char* traced;               // a trace line expected, or ""
};

class Channels : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(Channels, FillTheirRecord) {
    SimWizard w;
    const ChannelCase& c = GetParam();
    // The channel line comes with an ordinary flag line, and only the channel's own record is
    // compared.
    TXBTHD_Data d = Parse("sDSChannel1 = '" + c.value + "';\nsCmConnectivityState = 'Operational';");
    std::vector<std::string> got(d.DSChannel1.Fields.begin(), d.DSChannel1.Fields.end());
    EXPECT_EQ(got, c.fields) << c.value;
    if (*c.traced) {
        EXPECT_TRUE(w.trace.Contains(c.traced)) << w.trace.Dump();
    } else {
        // Without an expected line, the trace must at least be free of the wrong-count message.
        EXPECT_FALSE(w.trace.Contains("Data Stream : nb entrée incorrect")) << w.trace.Dump();
    }
}

// Six or eight items are the accepted counts. Seven are reported as wrong, but the first six are
// still stored; three are reported and nothing is stored. Blank items are dropped before counting:
// "1,,2, ,3,4,5,6" cuts into eight pieces, two of them blank, and so counts as six. An empty value
// has a trace message of its own.
INSTANTIATE_TEST_SUITE_P(
    Counts, Channels,
    ::testing::Values(
        ChannelCase{
            "1,402000000,QAM256,-2.1,38.9,Locked", {"1", "402000000", "QAM256", "-2.1", "38.9", "Locked", "", ""}, ""},
        ChannelCase{"1,402000000,QAM256,-2.1,38.9,Locked,7,8",
                    {"1", "402000000", "QAM256", "-2.1", "38.9", "Locked", "7", "8"},
                    ""},
        ChannelCase{"1,2,3,4,5,6,7", {"1", "2", "3", "4", "5", "6", "", ""}, "Data Stream : nb entrée incorrect"},
        ChannelCase{"1,2,3", {"", "", "", "", "", "", "", ""}, "Data Stream : nb entrée incorrect"},
        ChannelCase{"", {"", "", "", "", "", "", "", ""}, "Stream Data : Rien"},
        ChannelCase{"1,,2, ,3,4,5,6", {"1", "2", "3", "4", "5", "6", "", ""}, ""}));

TEST(PageParser, ChannelsUseThePagesItemSeparator) {
    SimWizard w;
    // With "|" as separator, the comma list of sDSChannel0 is a single item. That is no accepted
    // count, so its fields stay empty.
    TXBTHD_Data d = Parse("gItemSepChar = '|';\nsUSChannel = 'a|b|c|d|e|f';\nsDSChannel0 = 'a,b,c,d,e,f';");
    EXPECT_EQ(d.gItemSepChar, "|");
    EXPECT_EQ(d.USChannel.Fields[5], "f");
    EXPECT_EQ(d.DSChannel0.Fields[0], "");
}

TEST(PageParser, LedsAreOnOnlyWhenSaidOn) {
    SimWizard w;
    // Names and states are matched in any case, and a state other than "on", such as "blink",
    // leaves the light off. Lights not listed are off too.
    TXBTHD_Data d = Parse("sLedGetStatus = 'ledpower,on;LEDINTERNET,ON;ledwlan,off;ledlan2,blink;ledlan4,on';");
    std::array<bool, 10> expected{true, true, false, false, false, false, false, false, false, true};
    EXPECT_EQ(d.Leds, expected);
}

TEST(PageParser, LedIniSeedsTheLeds) {
    SimWizard w;
    const std::string folder = ExtractFilePath(w.pc.os.program_path);
    // The file's entries are starting values. The page turns ledpower off again, while ledvoip1,
    // which the page does not mention, stays on from the file; with the page's ledlan1 that makes
    // the two lights expected below.
    ASSERT_EQ(w.pc.files.WriteFile(folder + "Led.ini", "[Section]\nledvoip1=on\nledpower=on\n"),
              platform::kErrorSuccess);
    TXBTHD_Data d = Parse("sLedGetStatus = 'ledpower,off;ledlan1,on';");
    std::array<bool, 10> expected{false, false, false, false, true, false, true, false, false, false};
    EXPECT_EQ(d.Leds, expected);
}

TEST(PageParser, NoLedValueLeavesEveryLedOff) {
    SimWizard w;
    TXBTHD_Data d = Parse("sSysName = 'x';");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ(d.Leds, (std::array<bool, 10>{}));
    EXPECT_TRUE(w.trace.Contains("Error = Led Info vide")) << w.trace.Dump();
}

// An empty page does not reset the record to its defaults: the name set beforehand stays, where a
// parsed page without that key would give "<?>".
TEST(PageParser, EmptyTextDoesNothing) {
    TDM_XBTHD_Tools tools;
    tools.XBTHD_Data().sSysName = "avant";
    tools.SetPageContent("");
    EXPECT_EQ(tools.XBTHD_Data().sSysName, "avant");
}

TEST(PageParser, TheSimulatedBoxPageReadsAsItsBoxIs) {
    SimWizard w;
    // Runs all four combinations of line and Internet, so neither flag can pass merely by
    // following the other.
    for (bool line : {false, true}) {
        for (bool internet : {false, true}) {
            TXBTHD_Data d = Parse(sim::DefaultBoxStatusPage(line, internet));
            EXPECT_EQ(d.CmOperational, line);
            EXPECT_EQ(d.InternetAllowed, internet);
            EXPECT_EQ(d.Leds[0], true);      // power
            EXPECT_EQ(d.Leds[1], internet);  // Internet
            // The eighth field is filled, so the simulated page sends the long form of this
            // channel.
            EXPECT_EQ(d.DSChannel0.Fields[7], "0");
            EXPECT_EQ(d.USChannel.Fields[5], line ? "Ranged" : "NotRanged");
            EXPECT_EQ(d.sWifiESSID, "Pellbox_3F7C");
            EXPECT_EQ(d.sWifiWPADefaultKey, "4C8E1F6A92D3B7");
            EXPECT_EQ(d.gItemSepChar, ",");
        }
    }
}

TEST(SplitPieces, CutsWithoutRegardToCaseAndDropsBlankPieces) {
    // Blank pieces are dropped, but the pieces kept are not trimmed: "c " keeps its blank.
    EXPECT_EQ(box::SplitPieces("a;b; ;;c ", ";"), (std::vector<std::string>{"a", "b", "c "}));
    EXPECT_EQ(box::SplitPieces("unSEPdeuxsepTrois", "Sep"), (std::vector<std::string>{"un", "deux", "Trois"}));
    EXPECT_EQ(box::SplitPieces("  ", ";"), std::vector<std::string>{});
}

// A separator can match over fewer or more bytes than it has: a code page
// 1252 byte (read as its Latin-1 letter) against a UTF-8 letter, or the other
// way. The next piece starts after what matched.
TEST(SplitPieces, GoOnAfterWhatMatchedNotAfterTheSeparatorsLength) {
    // The separator is the last byte of the text. Stepping over two bytes would go past the end,
    // and no empty piece may follow.
    EXPECT_EQ(box::SplitPieces("ledpower,on\xE9", "\xC3\x89"), std::vector<std::string>{"ledpower,on"});
    // Both letters are one byte here. A step of the separator's two bytes would lose the first
    // letter of "deux" and of "trois".
    EXPECT_EQ(box::SplitPieces("un\xE9"
                               "deux\xC9trois",
                               "\xC3\xA9"),
              (std::vector<std::string>{"un", "deux", "trois"}));
    // Here the separator is one byte but covers two; a step of one would leave a stray \xA9 at the
    // start of "deux" and \x89 at the start of "trois".
    EXPECT_EQ(box::SplitPieces("un\xC3\xA9"
                               "deux\xC3\x89trois",
                               "\xE9"),
              (std::vector<std::string>{"un", "deux", "trois"}));
}

TEST(NamedValueStore, NamesWithoutRegardToCaseLaterReplaces) {
    box::TNamedValueStore store;
    // The line starting with a semicolon is skipped, and blanks around a name are removed.
    // Otherwise the write to "NOM" would add a third entry to the section instead of replacing "
    // Nom ".
    store.LoadIni("; note\n[section]\n Nom = un \nautre=x\n[Other]\nnom=deux\n");
    store.WriteString("SECTION", "NOM", "trois");
    EXPECT_EQ(store.ReadString("Section", "nom", "?"), "trois");
    // The same name in another section is a separate entry, so the write above did not change it.
    EXPECT_EQ(store.ReadString("other", "NOM", "?"), "deux");
    EXPECT_EQ(store.ReadString("Section", "absent", "?"), "?");
    EXPECT_EQ(store.Values("section").size(), 2u);
}

TEST(NamedValueStore, ANameKeepsItsFirstSpellingAndPlace) {
    box::TNamedValueStore store;
    store.WriteString("Section", "sSysName", "un");
    store.WriteString("SECTION", "sHwVer", "2.1");
    // Finds the first entry despite the different case and replaces its value only; the entry
    // stays ahead of sHwVer under its first spelling.
    store.WriteString("section", "SSYSNAME", "deux");
    store.WriteString("Autre", "sSysName", "ailleurs");
    EXPECT_EQ(store.Values("sEcTiOn"),
              (std::vector<std::pair<std::string, std::string>>{{"sSysName", "deux"}, {"sHwVer", "2.1"}}));
    EXPECT_TRUE(store.ValueExists("section", "ssysname"));
    EXPECT_FALSE(store.ValueExists("section", "sSysNam"));
    EXPECT_EQ(store.ReadString("autre", "SSYSNAME", "?"), "ailleurs");
    // Asking for an unknown section gives an empty list.
    EXPECT_TRUE(store.Values("absente").empty());
}

}  // namespace
}  // namespace wiz::test
