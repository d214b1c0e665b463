// The Native Wi-Fi structures as trace texts.
#include <gtest/gtest.h>

#include <string>

#include "wlan/wlan_record_text.h"

namespace wiz::test {
namespace {

using namespace wlan;

// The length is stored as given, not taken from the text, so that a test can make a record whose
// length is shorter or longer than its bytes.
TWlanSsid Ssid(const std::string& text, std::uint32_t length) {
    TWlanSsid s;
    // The cap keeps a longer text from being copied past 32 bytes, the longest SSID that 802.11
    // allows.
    std::copy(text.begin(), text.begin() + std::min<std::size_t>(text.size(), 32), s.bytes.begin());
    s.length = length;
    return s;
}

TEST(RecordTexts, SsidMacAndPhyList) {
    // The length decides, not the bytes: 7 of the 10 characters are shown. In the next line a
    // length of 200 is cut to the 32 bytes there are.
    EXPECT_EQ(DOT11_SSIDToStr(Ssid("Pellbox-12", 7)), "Pellbox");
    EXPECT_EQ(DOT11_SSIDToStr(Ssid(std::string(32, 'A'), 200)), std::string(32, 'A'));
    EXPECT_EQ(DOT11_MAC_ADDRESSToStr({0x00, 0x1a, 0x2B, 0xc0, 0xff, 0x05}), "00:1A:2B:C0:FF:05");
    EXPECT_EQ(PHYTypeListToStr({6, 4, 9}), "[erp,ofdm,Unknow value 9]");
    EXPECT_EQ(PHYTypeListToStr({}), "[]");
}

TEST(RecordTexts, RateSetInHalfMegabitsWithBasicRates) {
    // The top bit marks a basic rate and the rest counts half megabits. So 0x8002 is 2 halves, or
    // 1 Mb/s, 0x800B is 11 halves, or 5.5, and 108 without the mark is 54.
    TWlanRateSet rates{{0x8002, 0x800B, 12, 108}};
    EXPECT_EQ(WLAN_RATE_SETToStr(rates), "[1Mb/s (Basic Rate), 5.5Mb/s (Basic Rate), 6Mb/s, 54Mb/s]");
    // The extended form adds the raw values in hexadecimal with the mark still in them, so 108
    // appears as $006C.
    EXPECT_EQ(WLAN_RATE_SETToStr(rates, true),
              "[1Mb/s (Basic Rate), 5.5Mb/s (Basic Rate), 6Mb/s, 54Mb/s]\r\n"
              "     - Extended Info : $8002, $800B, $000C, $006C");
}

TEST(RecordTexts, InterfaceAndProfileLines) {
    EXPECT_EQ(WLAN_INTERFACE_INFOToStr({"{1234}", "Carte Wi-Fi", 1}),
              "Description : Carte Wi-Fi\r\n    - GUID : {1234}\r\n    - State : connected");
    // Flags of 2 set the user mark and leave the group policy mark clear.
    EXPECT_EQ(WLAN_PROFILE_INFOToStr({"Pellbox", 2}),
              "Name : Pellbox\r\n    - Flags : $00000002\r\n    - Group Policy : False\r\n    - User : True");
}

TEST(RecordTexts, BssEntryShowsChannelAndPhyKind) {
    TWlanBssEntry e;
    e.ssid = Ssid("Box", 3);
    e.bssid = {1, 2, 3, 4, 5, 6};
    e.rssi = -52;
    e.capability = 0x0411;
    // The frequency is in kHz: 2437 MHz is channel 6 of the 2.4 GHz band, as the Channel line must
    // show.
    e.center_frequency = 2437000;
    e.rate_set.rates = {0x8002};
    std::string text = WLAN_BSS_ENTRYToStr(e);
    // A backward search from position 0 can only match at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(text.rfind("SSID : Box\r\n    - SSID Length : 3\r\n    - BSSID : 01:02:03:04:05:06\r\n"
                         "    - RSSI : -52 dBm\r\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("    - Capability Information : 1041 ($0411) 802.11g\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    - Center Frequency : 2437000 kHz\r\n    - Channel : 6\r\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("    - Rate Set : [1Mb/s (Basic Rate)]")) << text;
}

TEST(RecordTexts, AvailableNetworkAndStatistics) {
    TWlanAvailableNetwork n;
    n.ssid = Ssid("Box", 3);
    n.bss_type = 1;
    n.not_connectable_reason = 0x28002;
    n.phy_types = {6};
    n.flags = 3;
    n.default_auth_algorithm = 7;
    n.default_cipher_algorithm = 4;
    std::string text = WLAN_AVAILABLE_NETWORKToStr(n);
    EXPECT_NE(text.find("    - BSS Type : infrastructure\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    - Not Connectable Reason : WLAN_REASON_CODE_NOT_VISIBLE"), std::string::npos) << text;
    EXPECT_NE(text.find("    - Number of PHY Types : 1\r\n    - PHY Types : [erp]\r\n"), std::string::npos) << text;
    // The flags are written twice, in hexadecimal and then in decimal.
    EXPECT_NE(text.find("    - Flags : $00000003 (3)\r\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("RSNA_PSK\r\n    - Default Cipher Algorithm : CCMP")) << text;

    TWlanStatistics s;
    s.four_way_handshake_failures = 2;
    s.unicast.received = 77;
    s.phys.resize(2);
    // Only the second PHY gets an error count. The text must end with it, which shows that the
    // PHYs are written in order with this counter last.
    s.phys[1].fcs_errors = 9;
    std::string stats = WLAN_STATISTICSToStr(s);
    EXPECT_EQ(stats.rfind("Four Way Handshake Failures : 2\r\n", 0), 0u) << stats;
    EXPECT_NE(stats.find("    - Number of PHYs : 2\r\n"), std::string::npos) << stats;
    EXPECT_NE(stats.find("    - Unicast Counters\r\n    - Transmitted : 0\r\n    - Received : 77\r\n"),
              std::string::npos)
        << stats;
    EXPECT_TRUE(stats.ends_with("    - FCS Errors : 9")) << stats;
}

}  // namespace
}  // namespace wiz::test
