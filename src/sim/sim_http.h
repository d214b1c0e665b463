#pragma once
// The simulated web, as the PC sees it through the box: a list of sites, each
// answering after its delay in virtual time. A site is reached only when the
// PC is connected to the box (most sites) and the box's Internet link is up
// (sites beyond the box). Events come through the loop's timers and posts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "platform/http.h"
#include "sim/faults.h"

namespace wiz::sim {

struct SimWebSite {
    std::string host;  // "name" (any port) or "name:port"; case ignored
    bool needs_box_link = true;
    bool needs_internet = true;
    std::uint32_t delay_ms = 100;  // until the whole answer is in
    int status = 200;
    std::string reason;  // empty: the usual phrase of the status
    std::string body;
    // Empty: every path answers; otherwise only that path (case ignored),
    // and any other gets 404.
    std::string path;
};

class SimHttp : public platform::Http {
public:
    // Until a name is found to be unknown.
    static constexpr std::uint32_t kNameLookupMs = 50;
    // Pieces of the body, each an OnData event.
    static constexpr std::size_t kPieceBytes = 4096;

    explicit SimHttp(Faults& faults) : faults_(faults) {}

    // The calls a fault rule can make fail (faults.h).
    static constexpr std::array<std::string_view, 2> kFaultCalls = {
        "Http.Get",
        "Http.Transfer",
    };

    void SetLoop(EventLoop* loop) { loop_ = loop; }
    // Whether the PC is connected to the box now (no function: never).
    void SetBoxLink(std::function<bool()> connected_to_box) { connected_to_box_ = std::move(connected_to_box); }

    // Transfers end before the SimHttp (the PC outlives them).
    // Faults: "Http.Get" (the GET cannot start: its error is returned and
    // nothing is started), "Http.Transfer" (the transfer ends with that error
    // when its answer is due); both with the URL as detail.
    platform::WinError Get(const platform::HttpRequest& request, platform::HttpObserver* observer,
                           std::unique_ptr<platform::HttpTransfer>* transfer) override;

    std::vector<SimWebSite> sites;
    // The box's Internet link.
    bool box_internet = true;
    // Every request started, in order.
    std::vector<platform::HttpRequest> requests;

    // The site that answers for `host` on `port`, or null.
    const SimWebSite* FindSite(const std::string& host, int port) const;
    // Whether `site` can be reached now.
    bool Reachable(const SimWebSite& site) const;

private:
    Faults& faults_;
    EventLoop* loop_ = nullptr;
    std::function<bool()> connected_to_box_;
};

// The phrase of an HTTP status ("Not Found"), empty for an unusual one.
std::string HttpReasonPhrase(int status);
// A small HTML page for an error status ("<h1>404 Not Found</h1>").
std::string HttpErrorPage(int status);

}  // namespace wiz::sim
