/*
 * Reads the network keys of the world file and refuses bad values with a WorldError that names the
 * key. ReadDhcpServer and ReadSubnet serve a single LAN's object, while LoadBoxNetworkWorld checks
 * the box's keys and then writes them to the box host of each LAN that has one. It changes hosts
 * that exist already and creates none, so it must run after the LANs are made.
 */
#include "sim/sim_network_world.h"

#include <string>

#include <nlohmann/json.hpp>

#include "sim/sim_radio.h"

namespace wiz::sim {

namespace {

constexpr std::int64_t kHighestPort = 65535;
// A banner is a greeting, not a stream.
constexpr std::size_t kMaxTelnetBannerBytes = 64 * 1024;

}  // namespace

void ReadDhcpServer(const WorldObject& f, DhcpServer* server) {
    static const std::initializer_list<const char*> kinds = {"address", "link-local", "none"};
    auto kind = [](const std::string& text) {
        return text == "link-local" ? DhcpAnswer::LinkLocal : text == "none" ? DhcpAnswer::None : DhcpAnswer::Address;
    };
    const nlohmann::json* d = f.Find("dhcp");
    // Without the key the server keeps the settings it came with.
    if (!d) return;
    if (d->is_string()) {
        server->gives = kind(f.Choice("dhcp", "", kinds));
    } else if (d->is_object()) {
        WorldObject df = f.Object("dhcp", {"delay_ms", "gives"});
        server->gives = kind(df.Choice("gives", "address", kinds));
        // The fallback is the delay already in the server, so an object that leaves it out changes
        // nothing here; the string form never touches the delay.
        server->delay_ms = static_cast<std::uint32_t>(df.Number("delay_ms", server->delay_ms, 0, kWorldMaxMs));
    } else {
        throw WorldError(f.Key("dhcp") + " must be {\"delay_ms\": ...}, \"link-local\" or \"none\"");
    }
}

std::string ReadSubnet(const WorldObject& f, const std::string& fallback) {
    std::string subnet = f.Text("subnet", fallback);
    if (!IsDottedNumbers(subnet, 3)) throw WorldError(f.Key("subnet") + " must be three numbers, \"192.168.1\"");
    return subnet;
}

WorldObject BoxObject(const WorldObject& world) {
    return world.Object("box", {"line", "internet", "host", "status_page", "delay_ms", "http_status", "address", "up",
                                "ping", "telnet_port", "telnet_banner", "telnet_repeat_ms"});
}

void LoadBoxNetworkWorld(const WorldObject& world, SimNetwork& network) {
    WorldObject box = BoxObject(world);
    // 0 and 255 are left out as the network and broadcast numbers of a /24.
    int number = static_cast<int>(box.Number("address", kBoxHostNumber, 1, 254));
    bool up = box.Bool("up", true);
    bool ping = box.Bool("ping", true);
    int telnet_port = static_cast<int>(box.Number("telnet_port", 23, 0, kHighestPort));
    std::string banner = box.Text("telnet_banner", kDefaultTelnetBanner);
    if (banner.size() > kMaxTelnetBannerBytes)
        throw WorldError(box.Key("telnet_banner") + " is longer than " + std::to_string(kMaxTelnetBannerBytes) +
                         " bytes");
    const auto repeat_ms = static_cast<std::uint32_t>(box.Number("telnet_repeat_ms", 0, 0, 60000));
    // Repeating needs something to send.
    if (repeat_ms != 0 && banner.empty()) throw WorldError(box.Key("telnet_repeat_ms") + " needs a telnet_banner");
    for (Lan& lan : network.lans) {
        for (NetHost& host : lan.hosts) {
            if (host.name != kBoxHostName) continue;
            // A lease from the pool could otherwise give an interface the box's own address, and
            // Reaches refuses such a pair. With first 100 and size 150 the numbers 100 to 249 are
            // refused, while 99 and 250 pass.
            if (number >= lan.dhcp.first && number < lan.dhcp.first + lan.dhcp.size)
                throw WorldError(box.Key("address") + " lies in the DHCP pool of " + lan.name + " (" +
                                 std::to_string(lan.dhcp.first) + " to " +
                                 std::to_string(lan.dhcp.first + lan.dhcp.size - 1) + ")");
            host.address = lan.subnet + "." + std::to_string(number);
            host.up = up;
            host.answers_ping = ping;
            host.telnet_port = telnet_port;
            host.telnet_banner = banner;
            host.telnet_repeat_ms = repeat_ms;
            // The gateway must follow the box: AddLan set it to the default number, and leases
            // would go on handing that out.
            lan.dhcp.gateway = host.address;
        }
    }
}

}  // namespace wiz::sim
