#pragma once
// The connection profile: the template of the manager's string table with
// its three placeholders filled. The result holds the key: it is a secret.
#include <string>

namespace wiz::wifi {


// Replaces every "%profilename%", "%SSID%" and "%key%" of the template
// (letter case ignored) by the XML-escaped profile name, network name and
// key. The template is read once from left to right, so an inserted value is
// never searched for placeholders again.
std::string FillProfileTemplate(const std::string& document, const std::string& profile_name, const std::string& ssid,
                                const std::string& key);

}  // namespace wiz::wifi
