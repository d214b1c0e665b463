#pragma once
// What the WLAN manager reads from a profile document, and the document as
// it may be traced.
#include <string>

namespace wiz::wlan {

// The text between "<SSID>" and "</SSID>" (or "</ SSID>"), then inside it
// between "<name>" and "</name>" (or "</ name>"), trimmed; "" when absent.
std::string ProfileDocumentSSID(const std::string& document);
// The document with the text of every keyMaterial element emptied.
std::string ProfileDocumentWithoutKey(const std::string& document);

}  // namespace wiz::wlan
