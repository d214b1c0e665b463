// The Native Wi-Fi profile document: whole documents for the kinds of
// networks, the ad hoc name on XP, escaping, and placeholders filled once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shell/app_data.h"
#include "shell/session.h"
#include "wlan/wlan_profile.h"

namespace wiz::test {
namespace {

using wlan::GenerateXMLProfile;

// The document's head up to the authentication and encryption, then its tail.
std::string Head(const std::string& name, const std::string& ssid, const std::string& type, const std::string& mode,
                 const std::string& auto_switch, const std::string& masked, const std::string& auth,
                 const std::string& encryption, const std::string& one_x) {
    // clang-format off
    return "<?xml version=\"1.0\"?>\r\n"
           "<WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">\r\n"
           "    <name>" + name + "</name>\r\n"
           "    <SSIDConfig>\r\n"
           "        <SSID>\r\n"
           "            <name>" + ssid + "</name>\r\n"
           "        </SSID>\r\n"
           "        <nonBroadcast>" + masked + "</nonBroadcast>\r\n"
           "    </SSIDConfig>\r\n"
           "    <connectionType>" + type + "</connectionType>\r\n"
           "    <connectionMode>" + mode + "</connectionMode>\r\n"
           "    <autoSwitch>" + auto_switch + "</autoSwitch>\r\n"
           "    <MSM>\r\n"
           "        <security>\r\n"
           "            <authEncryption>\r\n"
           "                <authentication>" + auth + "</authentication>\r\n"
           "                <encryption>" + encryption + "</encryption>\r\n"
           "                <useOneX>" + one_x + "</useOneX>\r\n"
           "            </authEncryption>\r\n";
    // clang-format on
}

// Closes the three elements that Head leaves open: security, MSM and WLANProfile. A test puts its
// sharedKey or OneX block between the two, or nothing at all. No line break follows the last tag,
// and the tests compare whole documents, so a trailing line break in the generated profile would
// fail them.
const std::string kTail =
    "        </security>\r\n"
    "    </MSM>\r\n"
    "</WLANProfile>";

// A run's session whose Windows is XP or Vista (ad hoc names differ).
class ProfileTest : public ::testing::Test {
protected:
    // Both family flags come from the one argument, so exactly one of them is true after a call. A
    // test may call this again to change the family, as the ad hoc test does for each of its
    // cases.
    void SetWindows(bool xp) {
        shell::AppData().IsNT = true;
        shell::AppData().IsXP = xp;
        shell::AppData().IsVista = !xp;
    }
    // gtest builds a new fixture for each test, so the session exists before the body calls
    // SetWindows and goes away after it.
    std::unique_ptr<shell::Session> session_ = std::make_unique<shell::Session>();
};

// Authentication 0 reads as open and encryption 0 as none. With both at 0 the key text is dropped:
// the whole document is compared, so the word given as the key cannot appear anywhere in it.
TEST_F(ProfileTest, OpenNetworkWithoutEncryptionHasNeitherSharedKeyNorOneX) {
    SetWindows(false);
    // After the two names come the codes for authentication, encryption, connection mode and
    // connection type. Here mode 1 gives auto and type 1 gives ESS. The two booleans set
    // autoSwitch and nonBroadcast, then come the key and the code of its kind.
    EXPECT_EQ(GenerateXMLProfile("Maison", "Pellbox-1234", 0, 0, 1, 1, false, false, "ignored", 0),
              Head("Maison", "Pellbox-1234", "ESS", "auto", "false", "false", "open", "none", "false") + kTail);
}

// Authentication 1 with encryption 1 gives shared and WEP, and mode 0 gives manual. Key kind 0 is
// written as networkKey, and the block is followed by a keyIndex line, which the passphrase
// profiles below do not have.
TEST_F(ProfileTest, WepSharedKeyHasNetworkKeyAndKeyIndex) {
    SetWindows(false);
    EXPECT_EQ(GenerateXMLProfile("Maison", "Box", 1, 1, 0, 1, true, true, "0123456789", 0),
              Head("Maison", "Box", "ESS", "manual", "true", "true", "shared", "WEP", "false") +
                  "            <sharedKey>\r\n"
                  "                <keyType>networkKey</keyType>\r\n"
                  "                <protected>false</protected>\r\n"
                  "                <keyMaterial>0123456789</keyMaterial>\r\n"
                  "            </sharedKey>\r\n"
                  "            <keyIndex>0</keyIndex>\r\n" +
                  kTail);
}

// Authentication 0 alone would give no key block, so it is the encryption code 1 that brings it
// here. Key kind 7 is not a known code and falls back to networkKey.
TEST_F(ProfileTest, OpenAuthenticationWithWepStillGetsTheSharedKey) {
    SetWindows(false);
    std::string doc = GenerateXMLProfile("Maison", "Box", 0, 1, 1, 1, false, false, "abcde", 7);
    EXPECT_NE(doc.find("<keyType>networkKey</keyType>"), std::string::npos);
    EXPECT_NE(doc.find("<keyIndex>0</keyIndex>"), std::string::npos);
}

// When the keyIndex element is left out, only its text and line break go. The 12 spaces before it
// stay and run into the tail, so the closing security tag stands after 12 + 8 = 20 spaces. The
// exact comparison pins this down.
TEST_F(ProfileTest, PskDropsTheKeyIndexLineButKeepsItsIndentation) {
    SetWindows(false);
    // The last piece is the indentation left by the dropped keyIndex line. It has no line break on
    // purpose: kTail continues on the same line.
    const std::string shared_key =
        "            <sharedKey>\r\n"
        "                <keyType>passPhrase</keyType>\r\n"
        "                <protected>false</protected>\r\n"
        "                <keyMaterial>secret key</keyMaterial>\r\n"
        "            </sharedKey>\r\n"
        "            ";
    // Codes 5 and 3 give WPA2PSK with AES, and codes 3 and 2 below give WPAPSK with TKIP. Key kind
    // 1 makes the key a passPhrase, and useOneX stays false for both.
    EXPECT_EQ(GenerateXMLProfile("Maison", "Box", 5, 3, 1, 1, false, false, "secret key", 1),
              Head("Maison", "Box", "ESS", "auto", "false", "false", "WPA2PSK", "AES", "false") + shared_key + kTail);
    EXPECT_EQ(GenerateXMLProfile("Maison", "Box", 3, 2, 1, 1, false, false, "secret key", 1),
              Head("Maison", "Box", "ESS", "auto", "false", "false", "WPAPSK", "TKIP", "false") + shared_key + kTail);
}

// Authentication 4 is WPA2 without a pre-shared key. It turns useOneX on and puts a OneX block
// where the sharedKey block would stand, although the encryption code is not 0.
TEST_F(ProfileTest, Wpa2EnterpriseGetsTheEapTlsBlockAndNoSharedKey) {
    SetWindows(false);
    // The four elements inside EapMethod carry this same namespace attribute, so it is kept in one
    // place.
    const std::string common = "xmlns=\"http://www.microsoft.com/provisioning/EapCommon\"";
    // clang-format off
    EXPECT_EQ(GenerateXMLProfile("Maison", "Box", 4, 3, 1, 1, false, false, "unused", 1),
              Head("Maison", "Box", "ESS", "auto", "false", "false", "WPA2", "AES", "true") +
                  "            <OneX xmlns=\"http://www.microsoft.com/networking/OneX/v1\">\r\n"
                  "               <authMode>machineOrUser</authMode>\r\n"
                  "               <EAPConfig>\r\n"
                  "                 <EapHostConfig xmlns=\"http://www.microsoft.com/provisioning/EapHostConfig\">\r\n"
                  "                   <EapMethod>\r\n"
                  "                      <Type " + common + ">13</Type>\r\n"
                  "                      <VendorId " + common + ">0</VendorId>\r\n"
                  "                      <VendorType " + common + ">0</VendorType>\r\n"
                  "                      <AuthorId " + common + ">0</AuthorId>\r\n"
                  "                   </EapMethod>\r\n"
                  "                   <ConfigBlob>" + "00000000" + "28000000" + "05000000" + std::string(56, '0') +
                  "</ConfigBlob>\r\n"
                  "                 </EapHostConfig>\r\n"
                  "               </EAPConfig>\r\n"
                  "            </OneX>\r\n" +
                  kTail);
    // clang-format on
    std::string wpa = GenerateXMLProfile("Maison", "Box", 2, 2, 1, 1, false, false, "unused", 1);
    // Authentication 2 takes the same path as 4. Only the parts that matter are looked for, as the
    // full block was compared above.
    EXPECT_NE(wpa.find("<authentication>WPA</authentication>"), std::string::npos);
    EXPECT_NE(wpa.find("<useOneX>true</useOneX>"), std::string::npos);
    // The bare word is searched for, without brackets, so an opening or a closing tag would both
    // be found. The next check makes sure that the key itself does not reach the document by
    // another way.
    EXPECT_EQ(wpa.find("sharedKey"), std::string::npos);
    EXPECT_EQ(wpa.find("unused"), std::string::npos);
}

// All five codes are 9 here. Beside the two texts named below, mode 9 reads as auto, type 9 as ESS
// and key kind 9 as networkKey.
TEST_F(ProfileTest, UnknownCodesReadAsTheirDefaultsButStillAskForAKey) {
    SetWindows(false);
    // The texts fall back to open and none; the shared-key block goes by the
    // codes, which are not 0.
    EXPECT_EQ(GenerateXMLProfile("Maison", "Box", 9, 9, 9, 9, false, false, "k", 9),
              Head("Maison", "Box", "ESS", "auto", "false", "false", "open", "none", "false") +
                  "            <sharedKey>\r\n"
                  "                <keyType>networkKey</keyType>\r\n"
                  "                <protected>false</protected>\r\n"
                  "                <keyMaterial>k</keyMaterial>\r\n"
                  "            </sharedKey>\r\n"
                  "            <keyIndex>0</keyIndex>\r\n" +
                  kTail);
}

// The suffix depends on three things together: Windows XP, connection type 0 and a name that does
// not yet hold the suffix text. Each row changes one of them from the first row.
TEST_F(ProfileTest, AdHocOnXpAddsTheSuffixOnce) {
    struct Case {
        bool xp;
        const char* name;
        std::uint8_t type;
        const char* written;
    };
    // The third row shows that the suffix text is looked for anywhere in the name, not just at its
    // end: my-adhoc-net stays as it is.
    const Case cases[] = {
        {true, "Home", 0, "Home-adhoc"},
        {true, "Home-adhoc", 0, "Home-adhoc"},
        {true, "my-adhoc-net", 0, "my-adhoc-net"},
        {true, "Home", 1, "Home"},   // infrastructure
        {false, "Home", 0, "Home"},  // Vista
    };
    // The cases share the fixture's session, so the Windows family must be set again for each one
    // before the document is generated.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWindows(c.xp);
        std::string doc = GenerateXMLProfile(c.name, "Box", 0, 0, 0, c.type, false, false, "", 0);
        // Only the profile name takes the suffix. The SSID stays Box in each case, since it has to
        // name the network as it is.
        EXPECT_EQ(doc, Head(c.written, "Box", c.type == 0 ? "IBSS" : "ESS", "manual", "false", "false", "open", "none",
                            "false") +
                           kTail);
    }
}

// Values are escaped for XML and put in during a single pass over the template, so the text of a
// value is not searched again for placeholders.
TEST_F(ProfileTest, ValuesAreEscapedAndNeverTakenForPlaceholders) {
    SetWindows(false);
    // The profile name holds the five characters that XML reserves. The SSID and the key hold
    // placeholder names, which must come out as plain text with just their special characters
    // escaped.
    std::string doc = GenerateXMLProfile("P&<'\">", "@SSID&<x>", 5, 3, 1, 1, false, false, "k@keyMaterial@SSID&", 1);
    EXPECT_NE(doc.find("<name>P&amp;&lt;&apos;&quot;&gt;</name>"), std::string::npos);
    EXPECT_NE(doc.find("<name>@SSID&amp;&lt;x&gt;</name>"), std::string::npos);
    EXPECT_NE(doc.find("<keyMaterial>k@keyMaterial@SSID&amp;</keyMaterial>"), std::string::npos);

    // An SSID holding a placeholder's text does not receive the key.
    std::string tom = GenerateXMLProfile("Tom", "Tom&Jerry @keyMaterial", 5, 3, 1, 1, false, false, "KEY", 1);
    EXPECT_NE(tom.find("<name>Tom&amp;Jerry @keyMaterial</name>"), std::string::npos);
    // With one replacement after another, the key could be written into the SSID that was filled
    // in before it. The closing name tag in the search ties the check to the name elements,
    // because KEY does belong in keyMaterial.
    EXPECT_EQ(tom.find("KEY</name>"), std::string::npos);
}

// Calls the filling step directly with its own short template, so neither a session nor a Windows
// family is needed.
TEST(FillXMLProfile, PlaceholdersAreMatchedWithoutRegardToCaseAndFilledOnce) {
    wlan::TXMLProfileValues v;
    // The name and the SSID each hold the other's placeholder. One pass simply swaps them in the
    // result, while a second pass over filled text would change them again.
    v.ProfileName = "@ssid";
    v.SSID = "@ProfileName";
    v.Authentication = "WPA2PSK";
    v.Encryption = "AES";
    v.ConnectionMode = "auto";
    v.ConnectionType = "ESS";
    v.KeyMaterial = "<@KEYMATERIAL>";
    v.AutoSwitch = "false";
    v.NetworkWithMaskedSSID = "true";
    // Filled once means one pass, not one occurrence: the SSID's placeholder stands at both ends
    // of the template and is replaced in both places. The spellings vary in case to show that case
    // does not count.
    EXPECT_EQ(wlan::FillXMLProfile("[@ssid|@PROFILENAME|@Authentication|@ENCRYPTION|@connectionmode|"
                                   "@ConnectionTYPE|@keymaterial|@AUTOSWITCH|@NetworkWithMaskedSsid|@ssid]",
                                   v),
              "[@ProfileName|@ssid|WPA2PSK|AES|auto|ESS|&lt;@KEYMATERIAL&gt;|false|true|@ProfileName]");
    // Text that is no placeholder stays as it is.
    EXPECT_EQ(wlan::FillXMLProfile("@sharedKey @ @keyType", v), "@sharedKey @ @keyType");
}

}  // namespace
}  // namespace wiz::test
