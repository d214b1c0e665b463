#pragma once
// A slow outside call that runs off the loop and completes through it. The
// call's owner keeps the handle; the completion comes later on the loop,
// never inside the call that starts it, failures included. Destroying the
// handle before the completion drops the completion: the system call may
// still finish off the loop, but nothing of it reaches the program.
#include <memory>

namespace wiz::platform {

class PendingCall {
public:
    virtual ~PendingCall() = default;
};

using CallHandle = std::unique_ptr<PendingCall>;

}  // namespace wiz::platform
