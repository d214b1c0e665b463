#include "wifi_impl/default_network_filter.h"

#include "base/text.h"
#include "shell/lang_table.h"

namespace wiz::wifi {

bool DefaultNetworkFilter::Passes(const std::string& ssid) const {
    if (pass_all) return true;
    if (prefix.empty() && suffix.empty()) return true;
    // An empty prefix is never contained.
    if (prefix.empty() || !ContainsText(ssid, prefix)) return false;
    if (!suffix.empty() && !ContainsText(ssid, suffix)) return false;
    if (!exclude_suffix.empty() && ContainsText(ssid, exclude_suffix)) return false;
    return true;
}

DefaultNetworkFilter FilterFromTable(const shell::LangTable& strings, bool force_wep, bool test_mode) {
    const std::string mode = force_wep ? "_WEP" : "_WPA";
    DefaultNetworkFilter f;
    f.prefix = strings.GetConfigString("Param_WiFi_DefaultSSID_Prefix" + mode);
    f.suffix = strings.GetConfigString("Param_WiFi_DefaultSSID_Suffix" + mode);
    f.exclude_suffix = strings.GetConfigString("Param_WiFi_DefaultSSID_ExcludeSuffix" + mode);
    f.pass_all = test_mode;
    return f;
}

}  // namespace wiz::wifi
