#pragma once
// The device installer (SetupAPI): the present devices of a setup class and
// a state change sent to one of them (a restart: the property change). Both
// complete through the loop (a restart takes the driver's own time).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pending_call.h"
#include "platform/win_error.h"

namespace wiz::platform {

// The network adapters' setup class.
inline constexpr char kNetAdapterClassGuid[] = "{4D36E972-E325-11CE-BFC1-08002BE10318}";

// ERROR_DI_DO_DEFAULT: the class installer left the work to the default handler.
inline constexpr WinError kErrorDiDoDefault = static_cast<WinError>(0xE000020E);

// The DICS_ state changes.
enum class DeviceStateChange : std::uint32_t { Enable = 1, Disable = 2, PropertyChange = 3 };

struct DeviceRecord {
    std::string instance_id;  // the device instance identifier: names it for ChangeState
    std::string description;  // the device description property
    std::string setup_class;  // the class name ("Net")
    std::string driver_date;  // the driver's date text as its key holds it ("6-21-2006"), empty when none
    bool operator==(const DeviceRecord&) const = default;
};

struct DeviceListAnswer {
    WinError error = kErrorSuccess;
    std::vector<DeviceRecord> devices;  // in the set's order
};

class DeviceInstaller {
public:
    virtual ~DeviceInstaller() = default;
    // The devices of the setup class `class_guid` ("{...}") present in the
    // current hardware profile.
    virtual CallHandle ListPresent(const std::string& class_guid, std::function<void(DeviceListAnswer)> done) = 0;
    // Sets the property-change parameters (the change, global scope, profile
    // 0) as the device's class-install parameters and calls the class
    // installer with DIF_PROPERTYCHANGE; the answer is the first failing
    // step's code.
    virtual CallHandle ChangeState(const std::string& instance_id, DeviceStateChange change,
                                   std::function<void(WinError)> done) = 0;
};

}  // namespace wiz::platform
