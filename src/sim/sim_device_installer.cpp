/*
 * Answers device listings and state changes from two places: the registered sources, asked afresh
 * each time, and the world's own device list. Both calls do all their work at once, fault check
 * first, and only the answer waits on the loop through CompleteLater. A change is therefore
 * already in effect while its caller still waits.
 */
#include "sim/sim_device_installer.h"

#include <utility>

#include "base/text.h"
#include "sim/sim_call.h"

namespace wiz::sim {

using platform::DeviceListAnswer;
using platform::DeviceRecord;
using platform::WinError;

bool IsGuidText(std::string_view text) {
    static constexpr char kForm[] = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    // The form has 38 characters, and sizeof also counts the closing null. Equal lengths let the
    // loop index both texts together.
    if (text.size() != sizeof(kForm) - 1) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (kForm[i] != 'X') {
            if (c != kForm[i]) return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

platform::CallHandle SimDeviceInstaller::ListPresent(const std::string& class_guid,
                                                     std::function<void(DeviceListAnswer)> done) {
    DeviceListAnswer answer;
    if (WinError e = faults_.Check("Devices.ListPresent", class_guid)) {
        answer.error = e;
    } else if (!IsGuidText(class_guid)) {
        answer.error = platform::kErrorInvalidParameter;
    } else {
        // Sources hold network adapters only, so they are not asked for another class.
        if (SameText(class_guid, platform::kNetAdapterClassGuid))
            for (const Source& source : sources_)
                for (DeviceRecord& d : source()) answer.devices.push_back(std::move(d));
        for (const SimDevice& d : devices)
            if (d.present && SameText(d.class_guid, class_guid)) answer.devices.push_back(d.record);
    }
    // The callback owns its answer and captures no `this`, as CompleteLater requires.
    return CompleteLater(*loop_, kListMs,
                         [answer = std::move(answer), done = std::move(done)]() mutable { done(std::move(answer)); });
}

bool SimDeviceInstaller::FindPresent(const std::string& instance_id, DeviceRecord* record, SimDevice** world_device) {
    // Sources come first, so they win over a world device of the same identifier. world_device is
    // left untouched here, and ChangeState takes its null as the sign of a source's device.
    for (const Source& source : sources_)
        for (DeviceRecord& d : source())
            if (SameText(d.instance_id, instance_id)) {
                *record = std::move(d);
                return true;
            }
    for (SimDevice& d : devices)
        if (d.present && SameText(d.record.instance_id, instance_id)) {
            *record = d.record;
            *world_device = &d;
            return true;
        }
    return false;
}

platform::CallHandle SimDeviceInstaller::ChangeState(const std::string& instance_id,
                                                     platform::DeviceStateChange change,
                                                     std::function<void(WinError)> done) {
    WinError error = faults_.Check("Devices.ChangeState", instance_id);
    DeviceRecord record;
    SimDevice* world_device = nullptr;
    if (error == platform::kErrorSuccess && !FindPresent(instance_id, &record, &world_device))
        error = kErrorNoSuchDevinst;
    if (error == platform::kErrorSuccess) {
        changes.push_back({record.instance_id, change});
        if (world_device) {
            if (change == platform::DeviceStateChange::Enable) world_device->enabled = true;
            if (change == platform::DeviceStateChange::Disable) world_device->enabled = false;
            if (change == platform::DeviceStateChange::PropertyChange) ++world_device->restarts;
        }
        // The handler's error becomes the answer, but the change stays recorded, the world device
        // keeps its new state and OnStateChange is still told.
        if (handler_) error = handler_(record, change);
        OnStateChange(record, change);
    }
    std::uint32_t ms = kListMs;
    // The record is filled only when a device was found, so an injected fault or an unknown
    // identifier answers after kListMs. A failure from the handler still takes the device's full
    // change time.
    if (!record.instance_id.empty()) ms = world_device ? world_device->change_ms : change_ms;
    return CompleteLater(*loop_, ms, [error, done = std::move(done)] { done(error); });
}

}  // namespace wiz::sim
