#include "wlan/wlan_profile.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "base/placeholders.h"
#include "base/text.h"
#include "base/xml_escape.h"
#include "wlan/wlan_system.h"

namespace wiz::wlan {

const char kXMLProfileTemplate[] =
    "<?xml version=\"1.0\"?>\r\n"
    "<WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">\r\n"
    "    <name>@ProfileName</name>\r\n"
    "    <SSIDConfig>\r\n"
    "        <SSID>\r\n"
    "            <name>@SSID</name>\r\n"
    "        </SSID>\r\n"
    "        <nonBroadcast>@networkWithMaskedSSID</nonBroadcast>\r\n"
    "    </SSIDConfig>\r\n"
    "    <connectionType>@connectionType</connectionType>\r\n"
    "    <connectionMode>@connectionMode</connectionMode>\r\n"
    "    <autoSwitch>@autoSwitch</autoSwitch>\r\n"
    "    <MSM>\r\n"
    "        <security>\r\n"
    "            <authEncryption>\r\n"
    "                <authentication>@authentication</authentication>\r\n"
    "                <encryption>@encryption</encryption>\r\n"
    "                <useOneX>false</useOneX>\r\n"
    "            </authEncryption>\r\n"
    "@sharedKey@OneX        </security>\r\n"
    "    </MSM>\r\n"
    "</WLANProfile>";

const char kXMLSharedKeyBlock[] =
    "            <sharedKey>\r\n"
    "                <keyType>@keyType</keyType>\r\n"
    "                <protected>false</protected>\r\n"
    "                <keyMaterial>@keyMaterial</keyMaterial>\r\n"
    "            </sharedKey>\r\n"
    "            <keyIndex>0</keyIndex>\r\n";

// EAP-TLS (type 13) with a 40-byte configuration: the words 0, 40 and 5
// (little-endian), then zeros.
const char kXMLOneXBlock[] =
    "            <OneX xmlns=\"http://www.microsoft.com/networking/OneX/v1\">\r\n"
    "               <authMode>machineOrUser</authMode>\r\n"
    "               <EAPConfig>\r\n"
    "                 <EapHostConfig xmlns=\"http://www.microsoft.com/provisioning/EapHostConfig\">\r\n"
    "                   <EapMethod>\r\n"
    "                      <Type xmlns=\"http://www.microsoft.com/provisioning/EapCommon\">13</Type>\r\n"
    "                      <VendorId xmlns=\"http://www.microsoft.com/provisioning/EapCommon\">0</VendorId>\r\n"
    "                      <VendorType xmlns=\"http://www.microsoft.com/provisioning/EapCommon\">0</VendorType>\r\n"
    "                      <AuthorId xmlns=\"http://www.microsoft.com/provisioning/EapCommon\">0</AuthorId>\r\n"
    "                   </EapMethod>\r\n"
    "                   <ConfigBlob>000000002800000005000000"
    "00000000000000000000000000000000000000000000000000000000</ConfigBlob>\r\n"
    "                 </EapHostConfig>\r\n"
    "               </EAPConfig>\r\n"
    "            </OneX>\r\n";

namespace {

const char* AuthenticationText(std::uint8_t code) {
    switch (code) {
        case kAuthShared: return "shared";
        case kAuthWPA: return "WPA";
        case kAuthWPAPSK: return "WPAPSK";
        case kAuthWPA2: return "WPA2";
        case kAuthWPA2PSK: return "WPA2PSK";
        default: return "open";
    }
}

const char* EncryptionText(std::uint8_t code) {
    switch (code) {
        case kEncryptionWEP: return "WEP";
        case kEncryptionTKIP: return "TKIP";
        case kEncryptionAES: return "AES";
        default: return "none";
    }
}

const char* BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string FillXMLProfile(const std::string& document, const TXMLProfileValues& values) {
    const std::vector<Placeholder> fields = {
        {"@SSID", XmlEscape(values.SSID)},
        {"@ProfileName", XmlEscape(values.ProfileName)},
        {"@authentication", values.Authentication},
        {"@encryption", values.Encryption},
        {"@connectionMode", values.ConnectionMode},
        {"@connectionType", values.ConnectionType},
        {"@keyMaterial", XmlEscape(values.KeyMaterial)},
        {"@autoSwitch", values.AutoSwitch},
        {"@networkWithMaskedSSID", values.NetworkWithMaskedSSID},
    };
    return FillPlaceholders(document, fields);
}

std::string GenerateXMLProfile(const std::string& ProfileName, const std::string& SSID, std::uint8_t Authentication,
                               std::uint8_t Encryption, std::uint8_t ConnectionMode, std::uint8_t ConnectionType,
                               bool AutoSwitch, bool NetworkWithMaskedSSID, const std::string& KeyMaterial,
                               std::uint8_t KeyType) {
    std::string profile_name = ProfileName;
    if (ConnectionType == kConnectionIBSS && profile_name.find("-adhoc") == std::string::npos) {
        TOSFlags os;
        GetOSFlags(os);
        if (os.IsXP) profile_name += "-adhoc";
    }

    // The blocks first: they come from the template, never from a value.
    std::string document = kXMLProfileTemplate;
    if (Authentication == kAuthWPA || Authentication == kAuthWPA2) {
        document = ReplaceText(document, "@OneX", kXMLOneXBlock);
        document = ReplaceText(document, "<useOneX>false</useOneX>", "<useOneX>true</useOneX>");
        document = ReplaceText(document, "@sharedKey", "");
    } else {
        document = ReplaceText(document, "@OneX", "");
        if (Authentication != kAuthOpen || Encryption != kEncryptionNone) {
            document = ReplaceText(document, "@sharedKey", kXMLSharedKeyBlock);
            document = ReplaceText(document, "@keyType", KeyType == kKeyPassPhrase ? "passPhrase" : "networkKey");
            if (Authentication == kAuthWPAPSK || Authentication == kAuthWPA2PSK) {
                document = ReplaceText(document, "<keyIndex>0</keyIndex>\r\n", "");
            }
        } else {
            document = ReplaceText(document, "@sharedKey", "");
        }
    }

    TXMLProfileValues values;
    values.ProfileName = profile_name;
    values.SSID = SSID;
    values.Authentication = AuthenticationText(Authentication);
    values.Encryption = EncryptionText(Encryption);
    values.ConnectionMode = ConnectionMode == kConnectionManual ? "manual" : "auto";
    values.ConnectionType = ConnectionType == kConnectionIBSS ? "IBSS" : "ESS";
    values.KeyMaterial = KeyMaterial;
    values.AutoSwitch = BoolText(AutoSwitch);
    values.NetworkWithMaskedSSID = BoolText(NetworkWithMaskedSSID);
    return FillXMLProfile(document, values);
}

}  // namespace wiz::wlan
