#pragma once
// The Native Wi-Fi profile document (the XML text given to the WLAN API),
// built from the template below and the network's settings. The result
// holds the key: it is a secret, never traced.
#include <cstdint>
#include <string>

namespace wiz::wlan {

// Codes of the settings (one byte each); any other value is written as the
// first one named "otherwise".
// authentication: 0 open (otherwise), 1 shared, 2 WPA, 3 WPAPSK, 4 WPA2, 5 WPA2PSK
inline constexpr std::uint8_t kAuthOpen = 0;
inline constexpr std::uint8_t kAuthShared = 1;
inline constexpr std::uint8_t kAuthWPA = 2;
inline constexpr std::uint8_t kAuthWPAPSK = 3;
inline constexpr std::uint8_t kAuthWPA2 = 4;
inline constexpr std::uint8_t kAuthWPA2PSK = 5;
// encryption: 0 none (otherwise), 1 WEP, 2 TKIP, 3 AES
inline constexpr std::uint8_t kEncryptionNone = 0;
inline constexpr std::uint8_t kEncryptionWEP = 1;
inline constexpr std::uint8_t kEncryptionTKIP = 2;
inline constexpr std::uint8_t kEncryptionAES = 3;
// connection mode: 0 manual, 1 auto (otherwise)
inline constexpr std::uint8_t kConnectionManual = 0;
inline constexpr std::uint8_t kConnectionAuto = 1;
// connection type: 0 IBSS (ad hoc), 1 ESS (infrastructure, otherwise)
inline constexpr std::uint8_t kConnectionIBSS = 0;
inline constexpr std::uint8_t kConnectionESS = 1;
// key type: 1 passPhrase, otherwise networkKey
inline constexpr std::uint8_t kKeyNetworkKey = 0;
inline constexpr std::uint8_t kKeyPassPhrase = 1;

// The template, with its "@" placeholders, before any rule is applied.
extern const char kXMLProfileTemplate[];
// The blocks that take the place of "@sharedKey" and "@OneX".
extern const char kXMLSharedKeyBlock[];
extern const char kXMLOneXBlock[];


// The texts put in place of the placeholders; the profile name, the SSID and
// the key are written XML-escaped. Only text XML carries reads back as
// written: a CR reads back as a line feed (XML's line ends), and a control
// character other than a tab or a line end makes the document ill-formed.
struct TXMLProfileValues {
    std::string ProfileName;
    std::string SSID;
    std::string Authentication;
    std::string Encryption;
    std::string ConnectionMode;
    std::string ConnectionType;
    std::string KeyMaterial;
    std::string AutoSwitch;
    std::string NetworkWithMaskedSSID;
};

// Every "@ProfileName", "@SSID", "@authentication", "@encryption",
// "@connectionMode", "@connectionType", "@keyMaterial", "@autoSwitch" and
// "@networkWithMaskedSSID" of the document (letter case ignored) replaced by
// its value. The document is read once from left to right, so an inserted
// value is never searched for placeholders.
std::string FillXMLProfile(const std::string& document, const TXMLProfileValues& values);

// The profile document. An ad hoc network on Windows XP gets "-adhoc" at
// the end of its profile name (once). WPA and WPA2 (802.1X) get the EAP-TLS
// block; any other authentication but an open network without encryption
// gets the shared-key block (without its key index for WPAPSK and WPA2PSK).
// The values are put in place of the placeholders (letter case ignored) in
// one pass, the SSID, profile name and key XML-escaped.
std::string GenerateXMLProfile(const std::string& ProfileName, const std::string& SSID, std::uint8_t Authentication,
                               std::uint8_t Encryption, std::uint8_t ConnectionMode, std::uint8_t ConnectionType,
                               bool AutoSwitch, bool NetworkWithMaskedSSID, const std::string& KeyMaterial,
                               std::uint8_t KeyType);

}  // namespace wiz::wlan
