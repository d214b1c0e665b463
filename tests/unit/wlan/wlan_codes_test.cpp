// Trace texts of the Native Wi-Fi codes, channels of centre frequencies and
// the PHY kind of a capability field.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "wlan/wlan_codes.h"

namespace wiz::test {
namespace {

using namespace wlan;

TEST(FctResultToStr, NamesKnownCodesAndSaysSoForOthers) {
    struct Case {
        std::uint32_t code;
        const char* text;
    };
    const Case cases[] = {
        {0, "SUCCESS - The operation succeeds.($00000000)"},
        {5, "ERROR_ACCESS_DENIED($00000005)"},
        {1062, "ERROR_SERVICE_NOT_ACTIVE($00000426)"},
        {1168, "ERROR_NOT_FOUND($00000490) = Element not found."},
        {1169, "ERROR_NO_MATCH($00000491) = here was no match for the specified key in the index."},
        {5023,
         "ERROR_INVALID_STATE - OpCode is set to wlan_intf_opcode_current_connection and the client is not currently "
         "connected to a network.($0000139F)"},
        {0x80342002u, "ERROR_NDIS_DOT11_POWER_STATE_INVALID($80342002)"},
        {2, "UNKNOW result 2 = $00000002.(Not supported by FctResultToStr) "},
        {0xFFFFFFFFu, "UNKNOW result 4294967295 = $FFFFFFFF.(Not supported by FctResultToStr) "},
    };
    for (const Case& c : cases) EXPECT_EQ(FctResultToStr(c.code), c.text) << c.code;
}

TEST(WLAN_REASON_CODEToStr, NameMeaningAndHexOrUnknown) {
    EXPECT_EQ(WLAN_REASON_CODEToStr(163853),
              "WLAN_REASON_CODE_KEY_MISMATCH - The profile key does not match the network key.($0002800D)");
    struct Case {
        std::uint32_t code;
        const char* name;
        const char* hex;
    };
    const Case known[] = {
        {0, "WLAN_REASON_CODE_SUCCESS - ", "($00000000)"},
        {0x10001, "WLAN_REASON_CODE_UNKNOWN - ", "($00010001)"},
        {0x20001, "WLAN_REASON_CODE_NETWORK_NOT_COMPATIBLE - ", "($00020001)"},
        {0x30001, "WLAN_REASON_CODE_UNSUPPORTED_SECURITY_SET_BY_OS - ", "($00030001)"},
        {0x38002, "WLAN_REASON_CODE_ASSOCIATION_FAILURE - ", "($00038002)"},
        {0x40001, "WLAN_REASON_CODE_MSMSEC_PROFILE_INVALID_KEY_INDEX - ", "($00040001)"},
        {0x48014, "WLAN_REASON_CODE_MSMSEC_PSK_MISMATCH_SUSPECTED - ", "($00048014)"},
        {0x80001, "WLAN_REASON_CODE_INVALID_PROFILE_SCHEMA - ", "($00080001)"},
    };
    for (const Case& c : known) {
        std::string text = WLAN_REASON_CODEToStr(c.code);
        EXPECT_EQ(text.rfind(c.name, 0), 0u) << text;
        EXPECT_TRUE(text.ends_with(std::string(".") + c.hex)) << text;
    }
    EXPECT_EQ(WLAN_REASON_CODEToStr(0x28000),
              "UNKNOW WLAN_REASON_CODE 163840 = $00028000.(Not supported by WLAN_REASON_CODEToStr) ");
}

TEST(CodeTexts, KnownValuesAndUnknowValue) {
    EXPECT_EQ(WLAN_INTERFACE_STATEToStr(2), "ad'hoc network formed");
    EXPECT_EQ(WLAN_INTERFACE_STATEToStr(7), "authenticating");
    EXPECT_EQ(WLAN_INTERFACE_STATEToStr(8), "Unknow value 8");
    EXPECT_EQ(DOT11_AUTH_ALGORITHMToStr(1), "80211_OPEN");
    EXPECT_EQ(DOT11_AUTH_ALGORITHMToStr(7), "RSNA_PSK");
    EXPECT_EQ(DOT11_AUTH_ALGORITHMToStr(0), "Unknow value 0");
    EXPECT_EQ(DOT11_CIPHER_ALGORITHMToStr(4), "CCMP");
    EXPECT_EQ(DOT11_CIPHER_ALGORITHMToStr(257), "WEP");
    EXPECT_EQ(DOT11_CIPHER_ALGORITHMToStr(3), "Unknow value 3");
    EXPECT_EQ(DOT11_BSS_TYPEToStr(2), "independent");
    EXPECT_EQ(DOT11_BSS_TYPEToStr(4), "Unknow value 4");
    EXPECT_EQ(DOT11_PHY_TYPEToStr(0), "unknown/any");
    EXPECT_EQ(DOT11_PHY_TYPEToStr(6), "erp");
    EXPECT_EQ(DOT11_PHY_TYPEToStr(7), "Unknow value 7");
    EXPECT_EQ(WLAN_CONNECTION_MODEToStr(3), "wlan_connection_mode_discovery_unsecure");
    EXPECT_EQ(WLAN_CONNECTION_MODEToStr(5), "wlan_connection_mode_invalid");
    EXPECT_EQ(WLAN_CONNECTION_MODEToStr(6), "wlan_connection_mode_profile");
}

TEST(FrequencyToChannel, BandEdgesAndGaps) {
    struct Case {
        std::uint32_t khz;
        std::uint32_t channel;
    };
    const Case cases[] = {
        {2412000, 1},   {2437000, 6},   {2472000, 13}, {2484000, 14}, {2477000, 0},
        {2407000, 0},   {2413000, 0},   {5180000, 36}, {5210000, 42}, {5500000, 0},
        {5765000, 153}, {5825000, 165}, {5170000, 0},  {5000000, 0},  {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FrequencyToChannel(c.khz), c.channel) << c.khz;
}

TEST(CapabilityToPHYText, NeedsEssAndPrivacyThenShortSlotTime) {
    EXPECT_EQ(CapabilityToPHYText(0x0411), "802.11g");
    EXPECT_EQ(CapabilityToPHYText(0x0011), "802.11b");
    EXPECT_EQ(CapabilityToPHYText(0x0401), "Unknow");  // privacy clear
    EXPECT_EQ(CapabilityToPHYText(0x0410), "Unknow");  // ESS clear
}

TEST(PointerToStr, SixtyFourDigitsOrNil) {
    EXPECT_EQ(PointerToStr(nullptr), "NIL !");
    const void* p = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(0xAB12));
    EXPECT_EQ(PointerToStr(p), "$" + std::string(60, '0') + "AB12");
}

}  // namespace
}  // namespace wiz::test
