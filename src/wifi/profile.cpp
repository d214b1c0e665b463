#include "wifi/profile.h"

#include "base/trace.h"
#include "shell/session.h"

namespace wiz::wifi {

TProfile& Profile() { return shell::CurrentSession().Part<TProfile>(); }

void SetProfileKey(const std::string& key) {
    if (!key.empty()) Secrets::Register(key);
    Profile().Key = key;
}

}  // namespace wiz::wifi
