#include "sim/sim_http.h"

#include "base/loop_scope.h"
#include "base/text.h"

namespace wiz::sim {

using namespace platform;

namespace {

struct UrlHost {
    std::string host;
    int port = 80;
    std::string path = "/";
};

// "port" digits of 1 to 65535 (anything else: -1).
int ParsePort(const std::string& text) {
    if (text.empty() || text.size() > 5) return -1;
    int port = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        port = port * 10 + (c - '0');
    }
    return port >= 1 && port <= 65535 ? port : -1;
}

// "http://host[:port]/...", "https://..." or a bare "host[:port][/...]".
bool ParseUrl(const std::string& text, UrlHost* out) {
    std::string url = Trim(text);
    std::size_t scheme_end = url.find("://");
    if (scheme_end != std::string::npos) {
        std::string scheme = LowerCase(url.substr(0, scheme_end));
        if (scheme == "https") out->port = 443;
        else if (scheme != "http") return false;
        url.erase(0, scheme_end + 3);
    }
    std::size_t authority_end = url.find_first_of("/?#");
    std::string authority = url.substr(0, authority_end);
    if (authority_end != std::string::npos && url[authority_end] == '/') {
        std::string rest = url.substr(authority_end);
        out->path = rest.substr(0, rest.find_first_of("?#"));
    }
    std::size_t at = authority.rfind('@');
    if (at != std::string::npos) authority.erase(0, at + 1);
    std::size_t colon = authority.rfind(':');
    if (colon != std::string::npos) {
        out->port = ParsePort(authority.substr(colon + 1));
        if (out->port < 0) return false;
        authority.erase(colon);
    }
    out->host = authority;
    return !authority.empty();
}

class SimTransfer : public HttpTransfer {
public:
    SimTransfer(EventLoop& loop, HttpObserver* observer) : loop_(loop), observer_(observer) {}

    void Abort() override { Finish(kHttpCancelled); }
    bool Busy() const override { return !outcome_delivered_; }

    // `due` runs `ms` from now unless the transfer has ended or gone.
    void At(std::uint32_t ms, std::function<void()> due) { timer_.Start(loop_, ms, false, std::move(due)); }
    // The answer's events, each through the loop.
    void Answer(int status, const std::string& reason, const std::string& body) {
        Step([this, status, reason] {
            status_ = status;
            reason_ = reason;
            observer_->OnDocBegin(status, reason);
        });
        for (std::size_t at = 0; at < body.size(); at += SimHttp::kPieceBytes)
            Step([this, piece = body.substr(at, SimHttp::kPieceBytes)] { observer_->OnData(piece); });
        Step([this] { observer_->OnDocEnd(); });
        Step([this] { Finish(kErrorSuccess); });
    }
    // The outcome, then the session's end, through the loop; the rest of an
    // answer under way is dropped.
    void Finish(WinError error) {
        if (finished_) return;
        finished_ = true;
        timer_.Stop();
        answer_.Revoke();
        HttpOutcome outcome{error, status_, reason_};
        events_.Post(loop_, [this, outcome] {
            outcome_delivered_ = true;
            observer_->OnRequestDone(outcome);
        });
        events_.Post(loop_, [this] { observer_->OnSessionClosed(); });
    }

private:
    void Step(std::function<void()> fn) { answer_.Post(loop_, std::move(fn)); }

    EventLoop& loop_;
    HttpObserver* observer_;
    bool finished_ = false;
    bool outcome_delivered_ = false;
    int status_ = 0;
    std::string reason_;
    ScopedTimer timer_;
    LoopToken answer_;  // the steps of the answer under way
    LoopToken events_;  // every event: nothing arrives once the transfer is gone
};

}  // namespace

std::string HttpReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        default: return {};
    }
}

std::string HttpErrorPage(int status) {
    std::string reason = HttpReasonPhrase(status);
    std::string title = std::to_string(status) + (reason.empty() ? "" : " " + reason);
    return "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1></body></html>\n";
}

const SimWebSite* SimHttp::FindSite(const std::string& host, int port) const {
    for (const SimWebSite& site : sites) {
        std::string name = site.host;
        int site_port = 0;  // any
        std::size_t colon = name.rfind(':');
        if (colon != std::string::npos) {
            site_port = ParsePort(name.substr(colon + 1));
            name.erase(colon);
        }
        if (SameText(name, host) && (site_port == 0 || site_port == port)) return &site;
    }
    return nullptr;
}

bool SimHttp::Reachable(const SimWebSite& site) const {
    if (site.needs_box_link && !(connected_to_box_ && connected_to_box_())) return false;
    return !site.needs_internet || box_internet;
}

WinError SimHttp::Get(const HttpRequest& request, HttpObserver* observer, std::unique_ptr<HttpTransfer>* transfer) {
    if (!observer || !transfer || !loop_) return kErrorInvalidParameter;
    transfer->reset();
    if (WinError e = faults_.Check("Http.Get", request.url)) return e;
    UrlHost url;
    if (!ParseUrl(request.url, &url)) return kHttpInvalidUrl;
    requests.push_back(request);

    WinError injected = faults_.Check("Http.Transfer", request.url);
    const SimWebSite* found = FindSite(url.host, url.port);
    std::uint32_t due = found ? found->delay_ms : kNameLookupMs;
    auto started = std::make_unique<SimTransfer>(*loop_, observer);
    SimTransfer* t = started.get();  // the timer goes with the transfer
    if (request.timeout_ms != 0 && due > request.timeout_ms) {
        t->At(request.timeout_ms, [t] { t->Finish(kHttpTimeout); });
    } else {
        // Whether the site can be reached is seen when its answer is due.
        bool known = found != nullptr;
        SimWebSite site = known ? *found : SimWebSite{};
        if (known && !site.path.empty() && !SameText(site.path, url.path)) {
            site.status = 404;
            site.reason.clear();
            site.body = HttpErrorPage(404);
        }
        t->At(due, [this, t, known, site, injected] {
            if (injected) t->Finish(injected);
            else if (!known) t->Finish(kHttpNameNotResolved);
            else if (!Reachable(site)) t->Finish(kHttpCannotConnect);
            else t->Answer(site.status, site.reason.empty() ? HttpReasonPhrase(site.status) : site.reason, site.body);
        });
    }
    *transfer = std::move(started);
    return kErrorSuccess;
}

}  // namespace wiz::sim
