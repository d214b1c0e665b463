#include "sim/sim_network_world.h"

#include <string>

namespace wiz::sim {

namespace {

constexpr std::int64_t kHighestPort = 65535;
// A banner is a greeting, not a stream.
constexpr std::size_t kMaxTelnetBannerBytes = 64 * 1024;

}  // namespace

WorldObject BoxObject(const WorldObject& world) {
    return world.Object("box", {"line", "internet", "host", "status_page", "delay_ms", "http_status", "address", "up",
                                "ping", "telnet_port", "telnet_banner"});
}

void LoadBoxNetworkWorld(const WorldObject& world, SimNetwork& network) {
    WorldObject box = BoxObject(world);
    int number = static_cast<int>(box.Number("address", kBoxHostNumber, 1, 254));
    bool up = box.Bool("up", true);
    bool ping = box.Bool("ping", true);
    int telnet_port = static_cast<int>(box.Number("telnet_port", 23, 0, kHighestPort));
    std::string banner = box.Text("telnet_banner", kDefaultTelnetBanner);
    if (banner.size() > kMaxTelnetBannerBytes)
        throw WorldError(box.Key("telnet_banner") + " is longer than " + std::to_string(kMaxTelnetBannerBytes) +
                         " bytes");
    for (Lan& lan : network.lans) {
        for (NetHost& host : lan.hosts) {
            if (host.name != kBoxHostName) continue;
            if (number >= lan.dhcp.first && number < lan.dhcp.first + lan.dhcp.size)
                throw WorldError(box.Key("address") + " lies in the DHCP pool of " + lan.name + " (" +
                                 std::to_string(lan.dhcp.first) + " to " +
                                 std::to_string(lan.dhcp.first + lan.dhcp.size - 1) + ")");
            host.address = lan.subnet + "." + std::to_string(number);
            host.up = up;
            host.answers_ping = ping;
            host.telnet_port = telnet_port;
            host.telnet_banner = banner;
            lan.dhcp.gateway = host.address;
        }
    }
}

}  // namespace wiz::sim
