#include "wlan/wlan_refresh_timers.h"

#include <algorithm>

#include "platform/pc.h"
#include "shell/form_dialog.h"

namespace wiz::wlan {

TAutoRefreshTimer::TAutoRefreshTimer(std::string name)
    : ShowMessage([](const std::string& text) { shell::ShowDialog("", text, shell::kDialogWarning, true); }),
      name_(std::move(name)),
      timer_(Loop(), kDefaultInterval) {}

void TAutoRefreshTimer::SetOnTimer(std::function<void()>) { Tell("You cannot modify OnTimer property."); }

void TAutoRefreshTimer::Tell(const std::string& text) {
    if (ShowMessage) ShowMessage(text);
}

void TAutoRefreshNetworksListTimer::SetInterval(std::uint32_t ms) {
    if (ms < 2 * wait_) {
        Tell("Interval must be at least twice the value of TimeToWaitForResult");
        ms = std::max<std::uint32_t>(2 * wait_, kDefaultInterval);
    }
    SetTimerInterval(ms);
}

void TAutoRefreshNetworksListTimer::SetTimeToWaitForResult(std::uint32_t ms) {
    if (ms > Interval() / 2) {
        Tell("TimeToWaitForResult must be inferior at Interval divised by 2.");
        ms = Interval() / 2;
    }
    wait_ = ms;
}

}  // namespace wiz::wlan
