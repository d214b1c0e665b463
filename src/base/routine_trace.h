#pragma once
// Entry and exit trace of a routine that waits: the exit line is written only
// while the object that owns the channel still exists.
#include <memory>
#include <string>
#include <utility>

#include "base/loop_scope.h"
#include "base/trace.h"

namespace wiz {

class RoutineTrace {
public:
    RoutineTrace(TraceChannel& channel, Liveness owner, std::string name)
        : channel_(channel), owner_(std::move(owner)), name_(std::move(name)) {
        channel_.EnterMethod(name_);
    }
    ~RoutineTrace() {
        if (!owner_.Gone()) channel_.ExitMethod(name_);
    }
    RoutineTrace(const RoutineTrace&) = delete;
    RoutineTrace& operator=(const RoutineTrace&) = delete;

private:
    TraceChannel& channel_;
    Liveness owner_;
    std::string name_;
};

}  // namespace wiz
