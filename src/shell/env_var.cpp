#include "shell/env_var.h"

#include "platform/pc.h"

namespace wiz::shell {

std::string GetEnvVar(const std::string& name) {
    std::string value;
    if (!ThePc().os->GetEnv(name, &value)) return {};
    return value;
}

}  // namespace wiz::shell
