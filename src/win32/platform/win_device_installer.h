#pragma once
// The device installer (SetupAPI). Both calls run on a worker thread (a
// property change waits for the driver's restart) and answer through the
// loop. A listing takes at most kMaxDevices devices of the set; a text
// (identifier, description, class name) longer than kMaxTextChars
// characters, or a driver date longer than 256, reads as empty.
#include <cstddef>
#include <memory>

#include "base/event_loop.h"
#include "platform/device_installer.h"

namespace wiz::win32 {

class LoopGate;

class WinDeviceInstaller : public platform::DeviceInstaller {
public:
    static constexpr std::size_t kMaxDevices = 1024;
    static constexpr std::size_t kMaxTextChars = 1024;

    explicit WinDeviceInstaller(EventLoop& loop);
    ~WinDeviceInstaller() override;
    WinDeviceInstaller(const WinDeviceInstaller&) = delete;
    WinDeviceInstaller& operator=(const WinDeviceInstaller&) = delete;

    platform::CallHandle ListPresent(const std::string& class_guid,
                                     std::function<void(platform::DeviceListAnswer)> done) override;
    platform::CallHandle ChangeState(const std::string& instance_id, platform::DeviceStateChange change,
                                     std::function<void(platform::WinError)> done) override;

private:
    std::shared_ptr<LoopGate> gate_;
};

}  // namespace wiz::win32
