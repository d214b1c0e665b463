#pragma once
// HTTP GET whose outcome comes back through the loop. A transfer reports, in
// this order and always on the loop: OnDocBegin (an answer's status line and
// headers are in), OnData (pieces of the body), OnDocEnd (the body is
// complete), then OnRequestDone with the outcome and OnSessionClosed. A
// transfer that gets no answer reports only the last two. Destroying the
// transfer aborts it: no event arrives after that.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/win_error.h"

namespace wiz::platform {

// The system's codes for the outcomes (WinHTTP's numbers).
inline constexpr WinError kHttpTimeout = 12002;
inline constexpr WinError kHttpInvalidUrl = 12005;
inline constexpr WinError kHttpNameNotResolved = 12007;
inline constexpr WinError kHttpCancelled = 12017;
inline constexpr WinError kHttpCannotConnect = 12029;
inline constexpr WinError kHttpConnectionError = 12030;
inline constexpr WinError kHttpSecureFailure = 12175;

struct HttpRequest {
    // "http://host[:port]/path" or "https://..."; a bare host name means
    // "http://host/".
    std::string url;
    std::string agent;
    std::string accept_types = "*/*";
    std::string accept_language;  // empty: no header
    bool keep_alive = true;
    // Bound of the whole transfer; after it the outcome is kHttpTimeout.
    std::uint32_t timeout_ms = 30000;
};

struct HttpOutcome {
    // 0: an answer came (whatever its status); otherwise why none came.
    WinError error = kErrorSuccess;
    int status = 0;  // the answer's HTTP status
    std::string reason;
};

class HttpObserver {
public:
    virtual ~HttpObserver() = default;
    virtual void OnDocBegin(int /*status*/, const std::string& /*reason*/) {}
    virtual void OnData(std::string_view /*piece*/) {}
    virtual void OnDocEnd() {}
    virtual void OnRequestDone(const HttpOutcome& outcome) = 0;
    virtual void OnSessionClosed() {}
};

class HttpTransfer {
public:
    // Aborts a transfer under way; no event arrives afterwards.
    virtual ~HttpTransfer() = default;
    // Ends the transfer now: OnRequestDone with kHttpCancelled, then
    // OnSessionClosed, arrive through the loop.
    virtual void Abort() = 0;
    virtual bool Busy() const = 0;
};

class Http {
public:
    virtual ~Http() = default;
    // Starts a GET. On success `transfer` holds it and the observer (which
    // must outlive it) hears its events; on failure nothing is started.
    virtual WinError Get(const HttpRequest& request, HttpObserver* observer,
                         std::unique_ptr<HttpTransfer>* transfer) = 0;
};

}  // namespace wiz::platform
