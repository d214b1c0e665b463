#include "platform/wmi.h"

#include "base/text.h"

namespace wiz::platform {

std::string WmiInstance::Value(const std::string& name) const {
    for (const auto& [key, value] : values)
        if (SameText(key, name)) return value;
    return {};
}

}  // namespace wiz::platform
