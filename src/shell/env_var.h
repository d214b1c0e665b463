#pragma once
#include <string>

namespace wiz::shell {

// Value of an environment variable; empty when it is not set.
std::string GetEnvVar(const std::string& name);

}  // namespace wiz::shell
