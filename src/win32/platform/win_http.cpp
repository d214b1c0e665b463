#include "win32/platform/win_http.h"

#include "win32/platform/windows_api.h"

#include <winhttp.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "base/text.h"
#include "win32/loop_gate.h"
#include "win32/platform/last_error.h"
#include "win32/platform/wide_text.h"

namespace wiz::win32 {

using namespace platform;

namespace {

// The reports the transfer reacts to (each WinHTTP 5.1 knows).
constexpr DWORD kReports = WINHTTP_CALLBACK_FLAG_SENDREQUEST_COMPLETE | WINHTTP_CALLBACK_FLAG_HEADERS_AVAILABLE |
                           WINHTTP_CALLBACK_FLAG_DATA_AVAILABLE | WINHTTP_CALLBACK_FLAG_READ_COMPLETE |
                           WINHTTP_CALLBACK_FLAG_REQUEST_ERROR | WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING;
constexpr DWORD kPieceBytes = 8192;

// One transfer's state. The loop thread alone reads and writes it; WinHTTP's
// threads only hold a reference and post reports. Its destruction touches
// nothing of the loop, as the last reference may go on a WinHTTP thread.
class Core : public std::enable_shared_from_this<Core> {
public:
    explicit Core(std::shared_ptr<LoopGate> gate) : gate_(std::move(gate)) {}

    std::shared_ptr<LoopGate> gate_;
    HttpObserver* observer_ = nullptr;  // null once the transfer is gone
    ScopedTimer* bound_ = nullptr;      // the transfer's time bound
    HINTERNET session_ = nullptr;
    HINTERNET connect_ = nullptr;
    HINTERNET request_ = nullptr;
    bool finished_ = false;           // the outcome is decided
    bool outcome_delivered_ = false;  // OnRequestDone has been called
    int status_ = 0;
    std::string reason_;
    // The body's length as the headers announce it, when they do, and the
    // bytes of it received: an answer that ends short of it was cut.
    std::optional<std::uint64_t> declared_;
    std::uint64_t received_ = 0;
    std::vector<char> piece_ = std::vector<char>(kPieceBytes);  // WinHTTP reads into it

    // A report of WinHTTP, on the loop.
    void OnReport(DWORD what, DWORD value);
    // Decides the outcome: delivered through the loop, then the handles close.
    void Finish(WinError error);
    // The transfer is gone: nothing more reaches the observer.
    void Detach();
    void CloseHandles();

private:
    void OnHeaders();
    void OnPiece(DWORD bytes);
    void AskForMore();
    void Read(DWORD available);
    void EndOfDocument();
    bool Gone() const { return finished_ || !observer_; }
    WinError Failure(WinError fallback) const { return HttpErrorFromWinHttp(LastError(fallback)); }
    std::string StatusText();
};

// Runs on WinHTTP's threads. The request handle's context is a reference to
// its core, released with the handle's last report; the session's and the
// connection's reports carry no context.
void CALLBACK OnWinHttpReport(HINTERNET, DWORD_PTR context, DWORD what, LPVOID info, DWORD length) {
    if (!context) return;
    auto* held = reinterpret_cast<std::shared_ptr<Core>*>(context);
    std::shared_ptr<Core> core = *held;
    DWORD value = 0;
    switch (what) {
        case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE: value = info ? *static_cast<const DWORD*>(info) : 0; break;
        case WINHTTP_CALLBACK_STATUS_READ_COMPLETE: value = length; break;
        case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
            value = info ? static_cast<const WINHTTP_ASYNC_RESULT*>(info)->dwError : ERROR_WINHTTP_INTERNAL_ERROR;
            break;
        case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING:
            delete held;  // the handle's last report
            break;
        case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
        case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE: break;
        default: return;
    }
    Core* target = core.get();
    target->gate_->Post([core = std::move(core), what, value] { core->OnReport(what, value); });
}

void Core::OnReport(DWORD what, DWORD value) {
    if (what == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) {
        if (observer_) observer_->OnSessionClosed();
        return;
    }
    if (Gone()) return;  // reports of a transfer already ended
    switch (what) {
        case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
            if (!WinHttpReceiveResponse(request_, nullptr)) Finish(Failure(kHttpConnectionError));
            break;
        case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE: OnHeaders(); break;
        case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
            if (value == 0) EndOfDocument();
            else Read(value);
            break;
        case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
            if (value == 0) EndOfDocument();
            else OnPiece(value);
            break;
        case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR: Finish(HttpErrorFromWinHttp(value)); break;
    }
}

std::string Core::StatusText() {
    DWORD bytes = 0;
    WinHttpQueryHeaders(request_, WINHTTP_QUERY_STATUS_TEXT, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER,
                        &bytes, WINHTTP_NO_HEADER_INDEX);
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || bytes == 0) return {};
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (!WinHttpQueryHeaders(request_, WINHTTP_QUERY_STATUS_TEXT, WINHTTP_HEADER_NAME_BY_INDEX, text.data(), &bytes,
                             WINHTTP_NO_HEADER_INDEX))
        return {};
    return Utf8(text.c_str(), bytes / sizeof(wchar_t));
}

void Core::OnHeaders() {
    DWORD code = 0;
    DWORD size = sizeof code;
    if (WinHttpQueryHeaders(request_, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                            WINHTTP_HEADER_NAME_BY_INDEX, &code, &size, WINHTTP_NO_HEADER_INDEX))
        status_ = static_cast<int>(code);
    reason_ = StatusText();
    DWORD length = 0;
    size = sizeof length;
    // (Answers that carry no body whatever they announce: 1xx, 204, 304.)
    const bool bodyless = status_ < 200 || status_ == 204 || status_ == 304;
    if (!bodyless && WinHttpQueryHeaders(request_, WINHTTP_QUERY_CONTENT_LENGTH | WINHTTP_QUERY_FLAG_NUMBER,
                                         WINHTTP_HEADER_NAME_BY_INDEX, &length, &size, WINHTTP_NO_HEADER_INDEX))
        declared_ = length;
    observer_->OnDocBegin(status_, reason_);
    if (Gone()) return;  // aborted or destroyed by the observer
    AskForMore();
}

void Core::AskForMore() {
    // Bytes past the announced length are no part of the answer (Wine's
    // WinHTTP hands them out): the document ends at its length.
    if (declared_ && received_ >= *declared_) return EndOfDocument();
    if (!WinHttpQueryDataAvailable(request_, nullptr)) Finish(Failure(kHttpConnectionError));
}

void Core::Read(DWORD available) {
    DWORD bytes = std::min<DWORD>(available, static_cast<DWORD>(piece_.size()));
    if (!WinHttpReadData(request_, piece_.data(), bytes, nullptr)) Finish(Failure(kHttpConnectionError));
}

void Core::OnPiece(DWORD bytes) {
    bytes = std::min<DWORD>(bytes, static_cast<DWORD>(piece_.size()));
    if (declared_) bytes = static_cast<DWORD>(std::min<std::uint64_t>(bytes, *declared_ - received_));
    received_ += bytes;
    observer_->OnData(std::string_view(piece_.data(), bytes));
    if (Gone()) return;
    AskForMore();
}

void Core::EndOfDocument() {
    // The connection closed before the announced length: a cut answer is no
    // document (WinHTTP reports it as an ordinary end).
    if (declared_ && received_ < *declared_) return Finish(kHttpConnectionError);
    observer_->OnDocEnd();
    if (Gone()) return;
    Finish(kErrorSuccess);
}

void Core::Finish(WinError error) {
    if (finished_) return;
    finished_ = true;
    if (bound_) bound_->Stop();
    HttpOutcome outcome{error, status_, reason_};
    gate_->Post([self = shared_from_this(), outcome] {
        if (!self->observer_) return;
        self->outcome_delivered_ = true;
        self->observer_->OnRequestDone(outcome);
    });
    // Their closing reports come after the outcome on the loop.
    CloseHandles();
}

void Core::Detach() {
    observer_ = nullptr;
    bound_ = nullptr;
    finished_ = true;
    CloseHandles();
}

void Core::CloseHandles() {
    // The request first: it holds the connection, which holds the session.
    for (HINTERNET* h : {&request_, &connect_, &session_}) {
        if (*h) WinHttpCloseHandle(*h);
        *h = nullptr;
    }
}

class WinHttpTransfer : public HttpTransfer {
public:
    explicit WinHttpTransfer(std::shared_ptr<Core> core) : core_(std::move(core)) {}
    ~WinHttpTransfer() override { core_->Detach(); }

    void Abort() override { core_->Finish(kHttpCancelled); }
    bool Busy() const override { return !core_->outcome_delivered_; }

    ScopedTimer bound_;

private:
    std::shared_ptr<Core> core_;
};

std::vector<std::wstring> AcceptTypes(const std::string& list) {
    std::vector<std::wstring> types;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t comma = std::min(list.find(',', start), list.size());
        std::string type = Trim(std::string_view(list).substr(start, comma - start));
        if (!type.empty()) types.push_back(Wide(type));
        start = comma + 1;
    }
    return types;
}

}  // namespace

WinError HttpErrorFromWinHttp(unsigned long error) {
    switch (error) {
        case ERROR_WINHTTP_UNRECOGNIZED_SCHEME: return kHttpInvalidUrl;
        case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
        case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
        case ERROR_WINHTTP_SECURE_INVALID_CA:
        case ERROR_WINHTTP_SECURE_CERT_REV_FAILED:
        case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
        case ERROR_WINHTTP_SECURE_INVALID_CERT:
        case ERROR_WINHTTP_SECURE_CERT_REVOKED:
        case ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE: return kHttpSecureFailure;
        default: return static_cast<WinError>(error);
    }
}

WinHttp::WinHttp(EventLoop& loop) : loop_(loop), gate_(std::make_shared<LoopGate>(loop)) {}

WinHttp::~WinHttp() { gate_->Close(); }

WinError WinHttp::Get(const HttpRequest& request, HttpObserver* observer, std::unique_ptr<HttpTransfer>* transfer) {
    if (!observer || !transfer) return kErrorInvalidParameter;
    transfer->reset();

    // A bare host name (and path) is read as http.
    std::string url = Trim(request.url);
    if (url.find("://") == std::string::npos) url = "http://" + url;
    std::wstring wide_url = Wide(url);
    URL_COMPONENTS parts = {};
    parts.dwStructSize = sizeof parts;
    parts.dwSchemeLength = parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength =
        static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(wide_url.c_str(), 0, 0, &parts)) return HttpErrorFromWinHttp(LastError(kHttpInvalidUrl));
    if ((parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) ||
        parts.dwHostNameLength == 0)
        return kHttpInvalidUrl;
    std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring path(parts.lpszUrlPath ? parts.lpszUrlPath : L"", parts.dwUrlPathLength);
    if (parts.lpszExtraInfo) path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (path.empty() || path[0] != L'/') path.insert(0, L"/");

    auto core = std::make_shared<Core>(gate_);
    auto fail = [&core](WinError fallback) {
        WinError e = HttpErrorFromWinHttp(LastError(fallback));
        core->CloseHandles();
        return e;
    };
    core->session_ = WinHttpOpen(Wide(request.agent).c_str(), WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                 WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC);
    if (!core->session_) return fail(kHttpConnectionError);
    // Set before any child handle exists: the connection and the request inherit it.
    if (WinHttpSetStatusCallback(core->session_, &OnWinHttpReport, kReports, 0) == WINHTTP_INVALID_STATUS_CALLBACK)
        return fail(kHttpConnectionError);
    // Each phase within the whole bound (0: none); the loop's timer holds the whole.
    int phase = static_cast<int>(std::min<std::uint32_t>(request.timeout_ms, INT_MAX));
    if (!WinHttpSetTimeouts(core->session_, phase, phase, phase, phase)) return fail(kHttpConnectionError);
    core->connect_ = WinHttpConnect(core->session_, host.c_str(), parts.nPort, 0);
    if (!core->connect_) return fail(kHttpCannotConnect);

    std::vector<std::wstring> types = AcceptTypes(request.accept_types);
    std::vector<LPCWSTR> type_list;
    for (const std::wstring& t : types) type_list.push_back(t.c_str());
    type_list.push_back(nullptr);
    core->request_ = WinHttpOpenRequest(core->connect_, L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                        types.empty() ? WINHTTP_DEFAULT_ACCEPT_TYPES : type_list.data(),
                                        parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0);
    if (!core->request_) return fail(kHttpConnectionError);
    // A redirect is not followed, to the same server or another: the answer
    // reported is the one asked for (its 3xx status and body).
    DWORD no_redirects = WINHTTP_DISABLE_REDIRECTS;
    if (!WinHttpSetOption(core->request_, WINHTTP_OPTION_DISABLE_FEATURE, &no_redirects, sizeof no_redirects))
        return fail(kHttpConnectionError);
    // The wait for the answer's headers has a bound of its own (90 s unless
    // set); where it is not known the loop's timer still holds.
    if (phase != 0) {
        DWORD headers_wait = static_cast<DWORD>(phase);
        WinHttpSetOption(core->request_, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &headers_wait, sizeof headers_wait);
    }

    // From here the request's last report releases this reference.
    auto* held = new std::shared_ptr<Core>(core);
    auto context = reinterpret_cast<DWORD_PTR>(held);
    if (!WinHttpSetOption(core->request_, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context)) {
        delete held;
        return fail(kHttpConnectionError);
    }

    std::wstring headers;
    if (!request.accept_language.empty()) headers += L"Accept-Language: " + Wide(request.accept_language) + L"\r\n";
    if (!request.keep_alive) headers += L"Connection: close\r\n";
    if (!WinHttpSendRequest(core->request_, headers.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : headers.c_str(),
                            headers.empty() ? 0 : static_cast<DWORD>(-1), WINHTTP_NO_REQUEST_DATA, 0, 0, context))
        return fail(kHttpConnectionError);

    // Reports posted so far run on the loop after this returns: the observer is set by then.
    core->observer_ = observer;
    auto started = std::make_unique<WinHttpTransfer>(core);
    if (request.timeout_ms != 0) {
        Core* bounded = core.get();  // the timer stops before the transfer lets its core go
        started->bound_.Start(loop_, request.timeout_ms, false, [bounded] { bounded->Finish(kHttpTimeout); });
        core->bound_ = &started->bound_;
    }
    *transfer = std::move(started);
    return kErrorSuccess;
}

}  // namespace wiz::win32
