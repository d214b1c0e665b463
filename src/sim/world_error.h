#pragma once
// The error of a world file that cannot be read, with the reason.
#include <stdexcept>

namespace wiz::sim {

class WorldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace wiz::sim
