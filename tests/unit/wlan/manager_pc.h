#pragma once
// A simulated PC for the WLAN manager: its services from the world, the
// Native Wi-Fi library in memory (FakeWlanApi) in the PC's WLAN slot, the
// Windows family chosen by the test, and the manager's trace read back from
// its file.
#include <memory>
#include <string>
#include <vector>

#include "support/fake_wlan_api.h"
#include "unit/wlan/wlan_pc.h"
#include "wlan/wlan_api_manager.h"

namespace wiz::test {

enum class WlanOs { XP, Vista };

class ManagerPc : public WlanPc {
public:
    ManagerPc(const std::string& world, WlanOs os);
    ~ManagerPc();

    // Loads and frees the fake library; the manager's trace is on from its
    // creation (switched on when the manager loads the library).
    wlan::TWLANAPIBinding Binding();
    std::unique_ptr<wlan::TWLANAPIManager> Make();
    // The manager's trace lines without their time and category prefix.
    std::vector<std::string> Logged();
    // Whether some line, its indentation left aside, is `text`.
    bool Logs(const std::string& text);

    FakeWlanApi api;
};

// A world whose wireless services run.
inline constexpr char kRunningServices[] = R"({"services": [
  {"key_name": "WZCSVC", "display_name": "Configuration automatique sans fil", "state": "running"},
  {"key_name": "WLANSVC", "display_name": "Configuration automatique WLAN", "state": "running"}
]})";

}  // namespace wiz::test
