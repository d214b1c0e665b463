#include "wifi_impl/web_check.h"

#include "base/trace.h"

namespace wiz::wifi {

WebCheck::~WebCheck() { fetch_.Close(); }

void WebCheck::Read() {
    result_ = kWebNone;
    platform::HttpRequest request;
    request.url = URL;
    request.agent = "[-=WinHTTP Telyx=-]";
    request.accept_types = "*/*";
    request.keep_alive = true;
    request.timeout_ms = kWebCheckTimeoutMs;
    platform::HttpFetchStart start = fetch_.Start(request);
    if (start.no_http) {
        trace_.Error("WinHTTP : no HTTP on this PC");
        result_ = kWebFailed;
    } else if (start.error != platform::kErrorSuccess) {
        trace_.Error("WinHTTP : request not started, error = " + std::to_string(start.error));
        result_ = kWebFailed;
    }
}

bool WebCheck::Busy() const { return fetch_.Busy(); }

void WebCheck::Abandon() {
    if (!fetch_.Open()) return;
    fetch_.Close();
    trace_.Error("WinHTTP : no outcome in time");
    result_ = kWebFailed;
}

void WebCheck::RequestDone(const platform::HttpOutcome& outcome) {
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
