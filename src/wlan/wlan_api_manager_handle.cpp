#include "wlan/wlan_api_manager_handle.h"

#include "wlan/wlan_system.h"

namespace wiz::wlan {

bool TWLANAPIManager::OpenedHandle::Open() {
    std::uint32_t negotiated = 0;
    platform::WinError e = Api()->OpenHandle(GetWlanClientVersion(), &negotiated, &handle_);
    if (e != platform::kErrorSuccess) {
        manager_.FailCall("WlanOpenHandle", e);
        return false;
    }
    open_ = true;
    return true;
}

bool TWLANAPIManager::OpenedHandle::Close() {
    if (!open_) return true;
    open_ = false;
    platform::WinError e = Api()->CloseHandle(handle_);
    if (e != platform::kErrorSuccess) {
        manager_.FailCall("WlanCloseHandle", e);
        return false;
    }
    return true;
}

void TWLANAPIManager::OpenedHandle::Abandon() {
    if (!open_) return;
    open_ = false;
    if (platform::WlanApi* api = Api()) api->CloseHandle(handle_);
}

}  // namespace wiz::wlan
