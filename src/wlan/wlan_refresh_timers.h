#pragma once
// The WLAN manager's three auto-refresh timers: loop timers whose handler the
// manager fixes once (a handler given from outside is refused with a
// message), each keeping the result of its last run. They start disabled,
// with an interval of 1000 ms.
#include <cstdint>
#include <functional>
#include <string>

#include "base/event_loop.h"

namespace wiz::wlan {

class TAutoRefreshTimer {
public:
    static constexpr std::uint32_t kDefaultInterval = 1000;

    explicit TAutoRefreshTimer(std::string name);
    virtual ~TAutoRefreshTimer() = default;
    TAutoRefreshTimer(const TAutoRefreshTimer&) = delete;
    TAutoRefreshTimer& operator=(const TAutoRefreshTimer&) = delete;

    const std::string& Name() const { return name_; }
    bool Enabled() const { return timer_.Enabled(); }
    void SetEnabled(bool on) { timer_.SetEnabled(on); }
    std::uint32_t Interval() const { return timer_.Interval(); }
    virtual void SetInterval(std::uint32_t ms) { timer_.SetInterval(ms); }
    bool LastResult() const { return last_result_; }
    // The handler is the manager's: this only shows "You cannot modify OnTimer property.".
    void SetOnTimer(std::function<void()> handler);

    // How a refused setting is told (a message window unless replaced).
    std::function<void(const std::string&)> ShowMessage;

    // The manager's: the fixed handler, and the result of its run.
    void Attach(std::function<void()> handler) { timer_.OnTimer = std::move(handler); }
    void SetLastResult(bool result) { last_result_ = result; }

protected:
    void SetTimerInterval(std::uint32_t ms) { timer_.SetInterval(ms); }
    void Tell(const std::string& text);

private:
    std::string name_;
    Timer timer_;
    bool last_result_ = false;
};

class TAutoRefreshAdaptersListTimer : public TAutoRefreshTimer {
public:
    TAutoRefreshAdaptersListTimer() : TAutoRefreshTimer("AutoRefreshAdaptersList") {}
};

// The profiles or networks of one adapter: the preferred one when it is
// listed, else the first listed.
class TAutoRefreshAdapterTimer : public TAutoRefreshTimer {
public:
    using TAutoRefreshTimer::TAutoRefreshTimer;
    const std::string& PreferredAdapterGUID() const { return preferred_; }
    void SetPreferredAdapterGUID(std::string guid) { preferred_ = std::move(guid); }
    // The adapter of the last run.
    const std::string& GUIDUsed() const { return used_; }
    void SetGUIDUsed(std::string guid) { used_ = std::move(guid); }

private:
    std::string preferred_;
    std::string used_;
};

class TAutoRefreshProfilesListTimer : public TAutoRefreshAdapterTimer {
public:
    TAutoRefreshProfilesListTimer() : TAutoRefreshAdapterTimer("AutoRefreshProfilesList") {}
};

// Its interval stays at least twice the time a run waits for the scan.
class TAutoRefreshNetworksListTimer : public TAutoRefreshAdapterTimer {
public:
    TAutoRefreshNetworksListTimer() : TAutoRefreshAdapterTimer("AutoRefreshNetworksList") {}

    // Below twice the wait: told, and twice the wait (at least 1000 ms) is used.
    void SetInterval(std::uint32_t ms) override;
    std::uint32_t TimeToWaitForResult() const { return wait_; }
    // Above half the interval: told, and half the interval is used.
    void SetTimeToWaitForResult(std::uint32_t ms);
    bool IncludeManualHiddenProfile() const { return hidden_; }
    void SetIncludeManualHiddenProfile(bool on) { hidden_ = on; }
    bool IncludeAllAdHocProfile() const { return adhoc_; }
    void SetIncludeAllAdHocProfile(bool on) { adhoc_ = on; }

private:
    std::uint32_t wait_ = 0;
    bool hidden_ = false;
    bool adhoc_ = false;
};

}  // namespace wiz::wlan
