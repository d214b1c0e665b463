#include "platform/http_fetch.h"

#include "platform/pc.h"

namespace wiz::platform {

HttpFetchStart HttpFetch::Start(const HttpRequest& request) {
    Close();
    Http* http = ThePc().http;
    if (!http) return {kHttpCannotConnect, true};
    WinError e = http->Get(request, this, &transfer_);
    if (e != kErrorSuccess) transfer_.reset();
    return {e, false};
}

void HttpFetch::Abort() {
    if (transfer_) transfer_->Abort();
}

void HttpFetch::Close() {
    transfer_.reset();
    body_.reset();
}

std::optional<std::string> HttpFetch::TakeBody() {
    std::optional<std::string> body = std::move(body_);
    body_.reset();
    return body;
}

void HttpFetch::OnDocBegin(int /*status*/, const std::string& /*reason*/) {
    if (body_bound_) body_.emplace();
}

void HttpFetch::OnData(std::string_view piece) {
    if (!body_) return;
    if (piece.size() > *body_bound_ - body_->size()) {
        // Read no further: the abort's outcome ends the transfer.
        body_.reset();
        Abort();
        if (handlers_.too_large) handlers_.too_large();
        return;
    }
    body_->append(piece);
}

void HttpFetch::OnDocEnd() {
    if (handlers_.document_end) handlers_.document_end();
}

void HttpFetch::OnRequestDone(const HttpOutcome& outcome) {
    if (handlers_.done) handlers_.done(outcome);
}

void HttpFetch::OnSessionClosed() {
    if (handlers_.closed) handlers_.closed();
}

}  // namespace wiz::platform
