#pragma once
// The simulated local networks the PC's interfaces join: one LAN per network
// (a /24 subnet, its DHCP server and the hosts on it, the box among them with
// its services). The radio's Wi-Fi networks are LANs here; wired adapters
// join the same way. Everything is data and queries: whether an interface
// with an address on a LAN reaches a host, whether the host answers a ping or
// a Telnet port, and whether some interface of the PC reaches the box now.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wiz::sim {

struct IpSettings {
    std::string address = "0.0.0.0";
    std::string mask = "0.0.0.0";
    std::string gateway = "0.0.0.0";
};

// What a LAN's DHCP server does for an interface that joins it.
enum class DhcpAnswer {
    Address,    // an address of the pool after the delay
    LinkLocal,  // no answer: Windows picks a 169.254.x.y address after the delay
    None,       // nothing: the address stays 0.0.0.0
};

struct DhcpServer {
    DhcpAnswer gives = DhcpAnswer::Address;
    std::uint32_t delay_ms = 3000;
    // The pool: last numbers from `first` on, `size` of them; client n gets
    // `first + n % size`.
    int first = 100;
    int size = 150;
    std::string gateway;  // the gateway it hands out

    // Whether the answer is in `elapsed_ms` after the interface joined.
    bool Answered(std::uint32_t elapsed_ms) const { return elapsed_ms >= delay_ms; }
};

// What a Telnet server sends first unless the world says otherwise: a login prompt.
inline constexpr char kDefaultTelnetBanner[] = "\r\nPellbox THD\r\n\r\nLogin: ";

struct NetHost {
    std::string name;     // "box"
    std::string address;  // dotted IPv4
    bool up = true;       // off: it answers nothing
    bool answers_ping = true;
    int telnet_port = 23;  // 0: no Telnet server
    std::string telnet_banner = kDefaultTelnetBanner;  // sent by the Telnet server on connection
    std::uint32_t telnet_repeat_ms = 0;                // non-zero: the banner again every so many ms, without end
    bool web_server = true;
};

// A LAN's subnet unless the world says otherwise.
inline constexpr char kDefaultSubnet[] = "192.168.1";

struct Lan {
    std::string name;                     // a Wi-Fi network's SSID
    std::string subnet = kDefaultSubnet;  // first three numbers (mask 255.255.255.0)
    DhcpServer dhcp;
    std::vector<NetHost> hosts;

    const NetHost* Host(const std::string& address) const;
    // The box on this LAN, or null.
    const NetHost* Box() const;
    // The settings DHCP gives the client numbered `client` once it has
    // answered; `seed` makes a link-local address stable for that client.
    IpSettings Lease(std::size_t client, const std::string& seed) const;
};

// An interface of the PC on a LAN, as its owner (the radio, a wired adapter) sees it now.
struct Attachment {
    std::int32_t index = -1;   // in its owner's list
    std::string adapter_name;  // display name
    std::string lan;           // the LAN's name
    std::string address;       // the address in use now
};

// The last number of the box on each of its LANs unless the world says otherwise.
inline constexpr int kBoxHostNumber = 254;
inline constexpr char kBoxHostName[] = "box";

class SimNetwork {
public:
    using Source = std::function<std::vector<Attachment>()>;

    // No LANs (the interface sources stay).
    void Reset() { lans.clear(); }

    Lan* Find(const std::string& name);
    const Lan* Find(const std::string& name) const;
    // Adds a LAN; a box LAN gets the box at `subnet.kBoxHostNumber`, which is
    // also the gateway its DHCP hands out (otherwise `.1`).
    Lan& AddLan(const std::string& name, const std::string& subnet, bool box);

    // An interface with `address` on `lan` reaches `host`: the address is
    // usable and in the LAN's subnet, and the host is up.
    static bool Reaches(const Lan& lan, const std::string& address, const NetHost& host);
    // The host at `target` on the LAN answers an ICMP echo from `address`.
    bool AnswersPing(const std::string& lan, const std::string& address, const std::string& target) const;
    // A Telnet server answers on `port` of `target`.
    bool TelnetAnswers(const std::string& lan, const std::string& address, const std::string& target, int port) const;

    // The host at `target` that one of `attachments` reaches (its LAN in
    // `lan` when given), or null.
    const NetHost* HostReached(const std::vector<Attachment>& attachments, const std::string& target,
                               const Lan** lan = nullptr) const;
    // `target` is the PC's own: a usable address one of `attachments` holds,
    // or a loopback address (127.x.y.z).
    static bool OwnAddress(const std::vector<Attachment>& attachments, const std::string& target);

    // Where the PC's interfaces come from (the radio, the wired adapters).
    void AddSource(Source source) { sources_.push_back(std::move(source)); }
    std::vector<Attachment> Attachments() const;
    // The first of `attachments` that reaches the box's web server.
    std::optional<Attachment> BoxLink(const std::vector<Attachment>& attachments) const;
    // Some interface of the PC reaches the box's web server now.
    bool ReachesBox() const { return BoxLink(Attachments()).has_value(); }

    std::deque<Lan> lans;  // a deque: adding a LAN keeps references to the others

private:
    std::vector<Source> sources_;
};

// A usable address: neither 0.0.0.0 nor 169.254.x.y.
bool UsableAddress(const std::string& address);
// `address` (dotted IPv4) lies in the /24 `subnet` (three numbers).
bool InSubnet(const std::string& address, const std::string& subnet);

}  // namespace wiz::sim
