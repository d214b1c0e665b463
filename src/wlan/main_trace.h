#pragma once
// The application's main trace, as the legacy helpers write to it: looked up
// at each line, since the main window (which owns it) may go while a helper
// waits on the loop.
#include <string>
#include <utility>

#include "base/trace.h"

namespace wiz::wlan {

TraceChannel& MainTrace();

// Entry and exit lines of a routine on the main trace.
class MainTraceScope {
public:
    explicit MainTraceScope(std::string name) : name_(std::move(name)) { MainTrace().EnterMethod(name_); }
    ~MainTraceScope() { MainTrace().ExitMethod(name_); }
    MainTraceScope(const MainTraceScope&) = delete;
    MainTraceScope& operator=(const MainTraceScope&) = delete;

private:
    std::string name_;
};

}  // namespace wiz::wlan
