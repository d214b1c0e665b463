#pragma once
// Entry and exit trace of a routine that waits: the exit line is written only
// while the object that owns the channel still exists.
#include <memory>
#include <string>
#include <utility>

#include "base/trace.h"

namespace wiz {

class RoutineTrace {
public:
    RoutineTrace(TraceChannel& channel, std::weak_ptr<const char> owner_alive, std::string name)
        : channel_(channel), alive_(std::move(owner_alive)), name_(std::move(name)) {
        channel_.EnterMethod(name_);
    }
    ~RoutineTrace() {
        if (!alive_.expired()) channel_.ExitMethod(name_);
    }
    RoutineTrace(const RoutineTrace&) = delete;
    RoutineTrace& operator=(const RoutineTrace&) = delete;

private:
    TraceChannel& channel_;
    std::weak_ptr<const char> alive_;
    std::string name_;
};

}  // namespace wiz
