#pragma once
// A client handle of the Native Wi-Fi library for one operation of the WLAN
// manager: a failure to open or to close it goes into the manager's
// last-error triple; a handle still open when it goes (an exception, the
// manager gone during a wait) is closed without a word.
#include "wlan/wlan_api_manager.h"

namespace wiz::wlan {

class TWLANAPIManager::OpenedHandle {
public:
    explicit OpenedHandle(TWLANAPIManager& manager) : manager_(manager) {}
    ~OpenedHandle() { Abandon(); }
    OpenedHandle(const OpenedHandle&) = delete;
    OpenedHandle& operator=(const OpenedHandle&) = delete;

    // With the client version of this Windows (2 from Vista on, 1 on XP).
    bool Open();
    // False (and "WlanCloseHandle" in the triple) when the library refuses.
    bool Close();
    // Closes it, telling nothing to the manager, which may be gone.
    void Abandon();
    platform::WlanHandle Get() const { return handle_; }

private:
    TWLANAPIManager& manager_;
    platform::WlanHandle handle_ = 0;
    bool open_ = false;
};

}  // namespace wiz::wlan
