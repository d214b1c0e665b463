#pragma once
// Disables, enables or restarts the network adapter devices whose
// description matches a name, through the device installer. The caller sets
// Action, MatchMode and DeviceName, then calls Apply, which waits on the
// loop (which keeps handling events) while each device changes.
#include <cstdint>
#include <string>

#include "base/loop_scope.h"

namespace wiz::wlan {

enum class TDeviceAction : std::uint8_t { None = 0, Disable = 1, Enable = 2, Restart = 3 };
// Exact: the description equals the name, case ignored. Contains: the
// description contains the name, letter case counting (an empty name is
// contained in nothing).
enum class TMatchMode : std::uint8_t { Exact = 0, Contains = 1 };

class TNetDeviceManager {
public:
    TDeviceAction Action = TDeviceAction::None;
    TMatchMode MatchMode = TMatchMode::Exact;
    std::string DeviceName;

    // Sends the action's state change to every present network adapter whose
    // description matches, in the device set's order. Failures go to the
    // main trace only.
    void Apply();

    // Whether a device description matches `name` in `mode`.
    static bool Matches(const std::string& description, const std::string& name, TMatchMode mode);

private:
    LoopToken token_;
};

}  // namespace wiz::wlan
