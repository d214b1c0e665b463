#include "wlan/u_net_device_mgr.h"

#include <optional>
#include <vector>

#include "base/text.h"
#include "platform/await_call.h"
#include "platform/pc.h"
#include "wlan/main_trace.h"

namespace wiz::wlan {

using platform::DeviceListAnswer;
using platform::DeviceStateChange;
using platform::WinError;

namespace {

// The longest waits for the device list and for one device's change (a
// driver's stop and start).
constexpr std::uint32_t kListBoundMs = 30000;
constexpr std::uint32_t kChangeBoundMs = 60000;
// ERROR_TIMEOUT, traced when a wait passes its bound.
constexpr WinError kErrorTimeout = 1460;

DeviceStateChange ChangeOf(TDeviceAction action) {
    switch (action) {
        case TDeviceAction::Disable:
            return DeviceStateChange::Disable;
        case TDeviceAction::Enable:
            return DeviceStateChange::Enable;
        default:
            return DeviceStateChange::PropertyChange;
    }
}

}  // namespace

bool TNetDeviceManager::Matches(const std::string& description, const std::string& name, TMatchMode mode) {
    if (mode == TMatchMode::Exact) return SameText(description, name);
    return !name.empty() && description.find(name) != std::string::npos;
}

void TNetDeviceManager::Apply() {
    if (Action == TDeviceAction::None) return;
    platform::DeviceInstaller* installer = ThePc().devices;
    if (!installer) return;
    // What the caller asked, as it stands now: a handler run during a wait may change the fields.
    const DeviceStateChange change = ChangeOf(Action);
    const TMatchMode mode = MatchMode;
    const std::string name = DeviceName;
    Liveness alive = token_.Watch();

    std::optional<DeviceListAnswer> set = platform::AwaitCall<DeviceListAnswer>(
        [&](auto done) { return installer->ListPresent(platform::kNetAdapterClassGuid, std::move(done)); },
        kListBoundMs);
    if (wiz::Loop().Terminated() || alive.Gone()) return;
    if (!set || set->error != platform::kErrorSuccess) {
        MainTrace().Warning("NetDeviceMgr - Apply : Error listing network devices = " +
                            std::to_string(set ? set->error : kErrorTimeout));
        return;
    }
    for (const platform::DeviceRecord& device : set->devices) {
        if (!Matches(device.description, name, mode)) continue;
        std::optional<WinError> result = platform::AwaitCall<WinError>(
            [&](auto done) { return installer->ChangeState(device.instance_id, change, std::move(done)); },
            kChangeBoundMs);
        if (wiz::Loop().Terminated() || alive.Gone()) return;
        if (!result || *result != platform::kErrorSuccess)
            MainTrace().Warning("NetDeviceMgr - Apply : Error changing the state of " + device.description + " = " +
                                std::to_string(result ? *result : kErrorTimeout));
    }
}

}  // namespace wiz::wlan
