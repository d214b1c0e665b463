#include "wifi_impl/web_check.h"

#include "base/trace.h"
#include "platform/pc.h"

namespace wiz::wifi {

WebCheck::~WebCheck() { transfer_.reset(); }

void WebCheck::Read() {
    transfer_.reset();
    result_ = kWebNone;
    platform::Http* http = ThePc().http;
    if (!http) {
        trace_.Error("WinHTTP : no HTTP on this PC");
        result_ = kWebFailed;
        return;
    }
    platform::HttpRequest request;
    request.url = URL;
    request.agent = "[-=WinHTTP Telyx=-]";
    request.accept_types = "*/*";
    request.keep_alive = true;
    request.timeout_ms = kWebCheckTimeoutMs;
    platform::WinError e = http->Get(request, this, &transfer_);
    if (e != platform::kErrorSuccess) {
        transfer_.reset();
        trace_.Error("WinHTTP : request not started, error = " + std::to_string(e));
        result_ = kWebFailed;
    }
}

bool WebCheck::Busy() const { return transfer_ && transfer_->Busy(); }

void WebCheck::Abandon() {
    if (!transfer_) return;
    transfer_.reset();
    trace_.Error("WinHTTP : no outcome in time");
    result_ = kWebFailed;
}

void WebCheck::OnRequestDone(const platform::HttpOutcome& outcome) {
    if (outcome.error != platform::kErrorSuccess) {
        trace_.Error("WinHTTPError = " + std::to_string(outcome.error));
        result_ = kWebFailed;
    } else if (outcome.status >= 400) {
        trace_.Error("WinHTTPHTTPError = " + std::to_string(outcome.status));
        result_ = kWebFailed;
    } else {
        trace_.Send("WinHTTP OnDone", static_cast<long long>(outcome.status));
        result_ = kWebAnswered;
    }
}

}  // namespace wiz::wifi
