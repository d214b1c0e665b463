#include "wifi/profile.h"

#include "base/trace.h"

namespace wiz::wifi {

TProfile Profile;

void SetProfileKey(const std::string& key) {
    if (!key.empty()) Secrets::Register(key);
    Profile.Key = key;
}

}  // namespace wiz::wifi
