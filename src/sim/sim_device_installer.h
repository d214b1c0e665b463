#pragma once
// The simulated device installer: the present devices of the PC by setup
// class, from sources (the simulated network adapters) and from the world,
// and the state changes sent to them. What a change does to a device (an
// adapter that goes down while it restarts) is the business of whoever
// models it: the state-change handler hears every change that reaches a
// device when it is sent. A listing answers kListMs after it is made, a
// change its device's `change_ms` after it is sent (the driver's stop and
// start), a change that fails at once kListMs after.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event_loop.h"
#include "base/signal.h"
#include "platform/device_installer.h"
#include "sim/faults.h"

namespace wiz::sim {

// ERROR_NO_SUCH_DEVINST: no present device has that instance identifier.
inline constexpr platform::WinError kErrorNoSuchDevinst = static_cast<platform::WinError>(0xE000020Bu);

// A device the world gives.
struct SimDevice {
    platform::DeviceRecord record;
    std::string class_guid = platform::kNetAdapterClassGuid;
    bool present = true;   // not present: neither listed nor reachable
    bool enabled = true;   // follows the Enable and Disable changes
    int restarts = 0;      // property changes received
    std::uint32_t change_ms = 2000;  // from a change to its answer
};

// A state change that reached a device.
struct SimDeviceChange {
    std::string instance_id;
    platform::DeviceStateChange change = platform::DeviceStateChange::PropertyChange;
    bool operator==(const SimDeviceChange&) const = default;
};

class SimDeviceInstaller : public platform::DeviceInstaller {
public:
    static constexpr std::uint32_t kListMs = 30;

    explicit SimDeviceInstaller(Faults& faults) : faults_(faults) {}

    // The calls a fault rule can make fail (faults.h): "Devices.ListPresent"
    // (detail: the class GUID) and "Devices.ChangeState" (detail: the
    // instance identifier; the change then reaches no device).
    static constexpr std::array<std::string_view, 2> kFaultCalls = {"Devices.ListPresent", "Devices.ChangeState"};

    void SetLoop(EventLoop* loop) { loop_ = loop; }

    platform::CallHandle ListPresent(const std::string& class_guid,
                                     std::function<void(platform::DeviceListAnswer)> done) override;
    platform::CallHandle ChangeState(const std::string& instance_id, platform::DeviceStateChange change,
                                     std::function<void(platform::WinError)> done) override;

    // Present devices of the network adapters' class from elsewhere on the
    // PC, read at each listing, before the world's devices.
    using Source = std::function<std::vector<platform::DeviceRecord>()>;
    void AddSource(Source source) { sources_.push_back(std::move(source)); }
    // Hears every change that reaches a present device (a source's or the
    // world's) when it is sent; a failure it returns is the call's answer.
    using StateChangeHandler =
        std::function<platform::WinError(const platform::DeviceRecord&, platform::DeviceStateChange)>;
    void SetStateChangeHandler(StateChangeHandler handler) { handler_ = std::move(handler); }

    // The world's devices, after the sources' in a listing.
    std::vector<SimDevice> devices;
    // From a change to its answer, for the sources' devices.
    std::uint32_t change_ms = 2000;
    // Every change that reached a device, in order.
    std::vector<SimDeviceChange> changes;
    // Told of each of them when it is sent (after the state-change handler),
    // with the device as the installer knows it.
    Signal<const platform::DeviceRecord&, platform::DeviceStateChange> OnStateChange;

private:
    // The present device of that identifier (case ignored), from the sources or the world.
    bool FindPresent(const std::string& instance_id, platform::DeviceRecord* record, SimDevice** world_device);

    Faults& faults_;
    EventLoop* loop_ = nullptr;
    std::vector<Source> sources_;
    StateChangeHandler handler_;
};

// Whether a text is a GUID in braces ("{4D36E972-E325-11CE-BFC1-08002BE10318}").
bool IsGuidText(std::string_view text);

}  // namespace wiz::sim
