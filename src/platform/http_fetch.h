#pragma once
// One GET at a time over the installed PC's HTTP slice, for a module that
// reads a page: it owns the transfer, keeps the answer's body when asked to
// (up to a bound: a longer answer is aborted as its bytes pass it), and
// hands the answer's end, the outcome and the session's end to its owner's
// handlers, on the loop. Starting the next GET, closing the fetch or
// destroying it ends the transfer: nothing of it is reported afterwards.
// Waiting is the owner's business: the fetch never pumps the loop.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace wiz::platform {

// Whether a GET started.
struct HttpFetchStart {
    // 0: the GET is under way; otherwise why nothing started (the slice's
    // error, or kHttpCannotConnect when the PC has no HTTP at all).
    WinError error = kErrorSuccess;
    bool no_http = false;  // the PC has no HTTP slice
};

class HttpFetch : private HttpObserver {
public:
    // What the owner hears, each on the loop; any may be left empty. A
    // handler may close, restart or destroy the fetch.
    struct Handlers {
        // The body passed the bound: it is dropped and the transfer
        // aborted (its outcome, kHttpCancelled, follows).
        std::function<void()> too_large = {};
        // The answer is complete (its body in TakeBody).
        std::function<void()> document_end = {};
        std::function<void(const HttpOutcome&)> done = {};
        std::function<void()> closed = {};
    };

    explicit HttpFetch(Handlers handlers) : handlers_(std::move(handlers)) {}
    ~HttpFetch() override = default;
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    // Keeps the body of the answers, `max_bytes` at most. Without it the
    // pieces of the body are let go as they come.
    void KeepBody(std::size_t max_bytes) { body_bound_ = max_bytes; }

    // Starts a GET of `request` through ThePc().http, closing the previous
    // one first. On failure nothing is under way.
    HttpFetchStart Start(const HttpRequest& request);
    // A transfer is held: started, and neither closed nor replaced.
    bool Open() const { return transfer_ != nullptr; }
    // Started and its outcome not reported yet.
    bool Busy() const { return transfer_ && transfer_->Busy(); }
    // Ends the transfer now: its outcome (kHttpCancelled) and the session's
    // end still come through the loop.
    void Abort();
    // Lets the transfer go: no event of it comes after; the body goes too.
    void Close();
    // The body of the answer since its begin, once; nothing when no body
    // was kept (not asked for, none begun, or dropped as too large).
    std::optional<std::string> TakeBody();

private:
    // The transfer's events.
    void OnDocBegin(int status, const std::string& reason) override;
    void OnData(std::string_view piece) override;
    void OnDocEnd() override;
    void OnRequestDone(const HttpOutcome& outcome) override;
    void OnSessionClosed() override;

    Handlers handlers_;
    std::optional<std::size_t> body_bound_;
    // The body of the answer under way, from its begin.
    std::optional<std::string> body_;
    std::unique_ptr<HttpTransfer> transfer_;  // last: it goes first
};

}  // namespace wiz::platform
