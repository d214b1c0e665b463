#pragma once
// Which scanned networks are the box's: the default naming rule (a prefix, a
// suffix and an excluded suffix from the manager's string table, each one
// searched anywhere in the name, letter case ignored).
#include <string>

namespace wiz::shell {
class LangTable;
}

namespace wiz::wifi {

struct DefaultNetworkFilter {
    std::string prefix;
    std::string suffix;
    std::string exclude_suffix;
    // Every name passes (test mode).
    bool pass_all = false;

    bool Passes(const std::string& ssid) const;
};

// The filter of the mode in force: the "_WEP" keys in forced WEP mode, the
// "_WPA" keys otherwise; every name passes in test mode.
DefaultNetworkFilter FilterFromTable(const shell::LangTable& strings, bool force_wep, bool test_mode);

}  // namespace wiz::wifi
