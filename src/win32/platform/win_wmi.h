#pragma once
// WMI through COM: each query runs on a worker thread of its own, which
// joins the multi-threaded apartment for the query's time, connects a
// locator to the namespace, runs the WQL query and reads every instance's
// values as texts; the answer comes back through the loop.
//
// The values are those the query's SELECT list names, in its order (all the
// instance's own values, in the class's order, for "SELECT *"). Bounds: at
// most kMaxInstances instances, kMaxValues values each, a text of at most
// kMaxTextChars characters (cut there) and an array of at most
// kMaxArrayItems items (joined by ","); the wait for each instance is
// bounded by kNextTimeoutMs. The password goes to the locator only and is
// wiped from the worker's copies afterwards.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "platform/wmi.h"

namespace wiz::win32 {

class LoopGate;

class WinWmi : public platform::Wmi {
public:
    static constexpr std::size_t kMaxInstances = 1024;
    static constexpr std::size_t kMaxValues = 64;
    static constexpr std::size_t kMaxTextChars = 4096;
    static constexpr std::size_t kMaxArrayItems = 256;
    static constexpr std::uint32_t kNextTimeoutMs = 60000;

    explicit WinWmi(EventLoop& loop);
    ~WinWmi() override;
    WinWmi(const WinWmi&) = delete;
    WinWmi& operator=(const WinWmi&) = delete;

    platform::CallHandle Query(const platform::WmiQuery& query, std::function<void(platform::WmiAnswer)> done) override;

private:
    std::shared_ptr<LoopGate> gate_;
};

// The names of a WQL query's SELECT list, in order, trimmed; empty for
// "SELECT *" or a query whose list cannot be read.
std::vector<std::string> SelectedNames(const std::string& wql);

}  // namespace wiz::win32
