#pragma once
// One running instance of the program per user session. The first start
// claims the instance name and from then on receives, on its event loop, the
// parameter lists of later starts; a later start hands its parameters to the
// running one and must end.
#include <functional>
#include <string>
#include <vector>

namespace wiz::platform {

enum class InstanceClaim {
    First,         // the name is ours; later starts will reach us
    HandedOver,    // another instance runs and has our parameters
    NotDelivered,  // another instance runs but could not be given our parameters
};

class InstanceChannel {
public:
    using Receiver = std::function<void(const std::vector<std::string>& params)>;

    virtual ~InstanceChannel() = default;
    // Claims the instance name. When another instance holds it, sends it
    // `params` (the command-line parameters, without the program path).
    // Otherwise `on_received` is called on the loop for every later start.
    virtual InstanceClaim Claim(const std::vector<std::string>& params, Receiver on_received) = 0;
    // Gives the name up (at the end of the run); later starts run on their own.
    virtual void Release() = 0;
};

}  // namespace wiz::platform
