#pragma once
// ICMP echo through IcmpSendEcho2 with an event: the request is sent at once
// and the loop watches the event, so nothing waits for the reply. The ICMP
// functions are bound at run time from "iphlpapi.dll" (XP and later), else
// from "icmp.dll" (2000).
//
// The system writes the reply into the request's buffer while the request
// runs: a request dropped early keeps its buffer, event and ICMP handle until
// the system is done with them (the event fires, at the latest after the
// request's own time-out). Should the event never come, the loop's own bound
// (the time-out plus kLateMs) ends the request as timed out.
#include <memory>

#include "platform/icmp.h"

namespace wiz::win32 {

class Win32Loop;
struct IcmpFunctions;

class WinIcmp : public platform::Icmp {
public:
    static constexpr std::uint32_t kLateMs = 5000;

    explicit WinIcmp(Win32Loop& loop);
    ~WinIcmp() override;
    WinIcmp(const WinIcmp&) = delete;
    WinIcmp& operator=(const WinIcmp&) = delete;

    platform::CallHandle Echo(const platform::EchoRequest& request,
                              std::function<void(platform::EchoAnswer)> done) override;

private:
    bool Bind();

    Win32Loop& loop_;
    bool bind_tried_ = false;
    // Shared with every request under way, which may outlive this object.
    std::shared_ptr<IcmpFunctions> functions_;
};

}  // namespace wiz::win32
