#pragma once
// The current Wi-Fi profile: the key typed on the key entry page, read by
// the Wi-Fi manager when it fills the profile template. One per session.
#include <string>

namespace wiz::wifi {

struct TProfile {
    std::string Key;
};

// The current session's profile.
TProfile& Profile();

// Stores the key in Profile().Key and registers it as a secret first, so no
// trace line can ever carry it.
void SetProfileKey(const std::string& key);

}  // namespace wiz::wifi
