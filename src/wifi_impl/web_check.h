#pragma once
// The web check of the address wait's HTTP mode: a GET of the test page
// through the PC's HTTP slice, whose outcome arrives through the loop.
// Destroying the check aborts a request under way.
#include <cstdint>
#include <string>

#include "platform/http_fetch.h"

namespace wiz {
class TraceChannel;
}

namespace wiz::wifi {

// Outcomes (the manager's HTTPTestResult).
inline constexpr std::uint8_t kWebNone = 0;
inline constexpr std::uint8_t kWebAnswered = 1;
inline constexpr std::uint8_t kWebFailed = 3;

// The bound of one request.
inline constexpr std::uint32_t kWebCheckTimeoutMs = 10000;

class WebCheck {
public:
    explicit WebCheck(TraceChannel& trace) : trace_(trace) {}
    ~WebCheck();
    WebCheck(const WebCheck&) = delete;
    WebCheck& operator=(const WebCheck&) = delete;

    std::string URL;

    // Starts a GET of URL (agent "[-=WinHTTP Telyx=-]", any type, kept
    // alive). A request that cannot start fails at once.
    void Read();
    // The request is under way.
    bool Busy() const;
    // Gives up a request under way (no event comes after): it failed.
    void Abandon();
    // kWebNone until the last request ended, then kWebAnswered or kWebFailed.
    std::uint8_t Result() const { return result_; }

private:
    void RequestDone(const platform::HttpOutcome& outcome);

    TraceChannel& trace_;
    std::uint8_t result_ = kWebNone;
    platform::HttpFetch fetch_{{.done = [this](const platform::HttpOutcome& outcome) { RequestDone(outcome); }}};
};

}  // namespace wiz::wifi
