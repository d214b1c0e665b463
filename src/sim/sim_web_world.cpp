#include "sim/sim_web_world.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "sim/box_status_page.h"
#include "sim/sim_network_world.h"
#include "sim/world_reader.h"

namespace wiz::sim {

namespace {

// The box's own web server (the host of the shipped status page address).
constexpr char kBoxHost[] = "pellbox.home.arpa";
// Until the box's whole status page is in.
constexpr std::uint32_t kBoxDelayMs = 150;
// The operator's test site (the shipped "Param_URL_HTTP_Test"), there when a
// world names no web.
constexpr char kTestSiteHost[] = "www.pellbox.example";
constexpr char kTestSiteBody[] =
    "<html><head><title>Pellbox</title></head><body><p>Bienvenue sur Internet.</p></body></html>\n";
// An HTTP status has three digits.
constexpr std::int64_t kLowestStatus = 100;
constexpr std::int64_t kHighestStatus = 999;

// The box's own web server: its status page (or the error page the world
// asks for), reached only while the PC is connected to the box.
SimWebSite BoxSite(const WorldObject& box, const std::string& host, bool line_up, bool internet_up) {
    SimWebSite site;
    site.host = host;
    site.path = kBoxStatusPath;
    site.needs_box_link = true;
    site.needs_internet = false;
    site.delay_ms = static_cast<std::uint32_t>(box.Number("delay_ms", kBoxDelayMs, 0, kWorldMaxMs));
    site.status = static_cast<int>(box.Number("http_status", 200, kLowestStatus, kHighestStatus));
    if (box.Has("status_page")) site.body = box.Text("status_page", "");
    else if (site.status >= 400) site.body = HttpErrorPage(site.status);
    else site.body = DefaultBoxStatusPage(line_up, internet_up);
    return site;
}

SimWebSite Site(const WorldEntry& item, const std::string& box_host) {
    WorldObject s(*item.value, item.path,
                  {"host", "needs_box", "needs_internet", "delay_ms", "status", "reason", "body"});
    SimWebSite site;
    site.host = s.RequiredText("host");
    if (Trim(site.host).empty()) throw WorldError(s.Key("host") + " is empty");
    std::string name = site.host.substr(0, site.host.rfind(':'));
    site.needs_box_link = s.Bool("needs_box", true);
    site.needs_internet = s.Bool("needs_internet", !SameText(name, box_host));
    site.delay_ms = static_cast<std::uint32_t>(s.Number("delay_ms", site.delay_ms, 0, kWorldMaxMs));
    site.status = static_cast<int>(s.Number("status", site.status, kLowestStatus, kHighestStatus));
    site.reason = s.Text("reason", "");
    site.body = s.Text("body", "");
    return site;
}

}  // namespace

void LoadWebWorld(const WorldObject& world, SimHttp& http) {
    WorldObject box = BoxObject(world);
    bool line_up = box.Bool("line", true);
    http.box_internet = box.Bool("internet", line_up);
    std::string box_host = box.Text("host", kBoxHost);
    http.sites.clear();
    if (!world.Has("web")) {
        SimWebSite test_site;
        test_site.host = kTestSiteHost;
        test_site.body = kTestSiteBody;
        http.sites.push_back(test_site);
    } else {
        for (const WorldEntry& item : world.Items("web")) http.sites.push_back(Site(item, box_host));
    }
    http.sites.push_back(BoxSite(box, box_host, line_up, http.box_internet));
}

}  // namespace wiz::sim
