#pragma once
// The service control manager of the local machine. Each call runs on a
// worker thread (a start waits for the service's process to report, up to
// the manager's own time-out) and answers through the loop.
//
// A list asked without a buffer size is read into a buffer of the size the
// manager asks for, at most kMaxListBytes (a larger list fails with
// kErrorMoreData, as a given buffer that is too small does); a given size
// is taken up to that bound too.
#include <cstddef>
#include <memory>

#include "base/event_loop.h"
#include "platform/services.h"

namespace wiz::win32 {

class LoopGate;

class WinServices : public platform::Services {
public:
    static constexpr std::size_t kMaxListBytes = 4 * 1024 * 1024;

    explicit WinServices(EventLoop& loop);
    ~WinServices() override;
    WinServices(const WinServices&) = delete;
    WinServices& operator=(const WinServices&) = delete;

    platform::CallHandle List(std::size_t buffer_bytes, std::function<void(platform::ServiceAnswer)> done) override;
    platform::CallHandle Start(const std::string& key_name, std::function<void(platform::ServiceAnswer)> done) override;
    platform::CallHandle Stop(const std::string& key_name, std::function<void(platform::ServiceAnswer)> done) override;

private:
    std::shared_ptr<LoopGate> gate_;
};

}  // namespace wiz::win32
