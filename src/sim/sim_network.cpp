/*
 * Answers which interface gets to which host on the simulated LANs, from the data as it stands at
 * the moment of the call. The queries find the LAN by name and the host by address or name, then
 * let Reaches judge the interface's address against the subnet, so a changed address or a host
 * switched off shows in the next answer. Attachments asks the registered sources afresh, and
 * BoxLink takes the first interface in that list that gets to the box.
 */
#include "sim/sim_network.h"

#include "base/text.h"

namespace wiz::sim {

namespace {

// A stable link-local address (169.254.1.0 to 169.254.254.255) for `seed`.
std::string LinkLocalAddress(const std::string& seed) {
    // FNV-1a over the bytes of the seed, in 32-bit unsigned arithmetic that wraps by design. The
    // cast keeps bytes above 127 from being sign-extended.
    std::uint32_t h = 2166136261u;
    for (char c : seed) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // The third number stays within 1 to 254: a hash of 1000 gives 1000 % 254 + 1 = 239 and 1000
    // >> 8 = 3, so 169.254.239.3.
    return "169.254." + std::to_string(1 + h % 254) + "." + std::to_string((h >> 8) % 256);
}

}  // namespace

bool UsableAddress(const std::string& address) {
    return !address.empty() && address != "0.0.0.0" && !StartsWith(address, "169.254.");
}

bool InSubnet(const std::string& address, const std::string& subnet) {
    return address.size() > subnet.size() + 1 && StartsWith(address, subnet) && address[subnet.size()] == '.' &&
           address.find('.', subnet.size() + 1) == std::string::npos;
}

const NetHost* Lan::Host(const std::string& address) const {
    // The pointer leads into `hosts`, so adding a host to this LAN can invalidate it.
    for (const NetHost& h : hosts)
        if (h.address == address) return &h;
    return nullptr;
}

const NetHost* Lan::Box() const {
    for (const NetHost& h : hosts)
        if (h.name == kBoxHostName) return &h;
    return nullptr;
}

IpSettings Lan::Lease(std::size_t client, const std::string& seed) const {
    IpSettings s;
    switch (dhcp.gives) {
        case DhcpAnswer::Address:
            // Client numbers wrap round the pool: with first 100 and size 150, client 151 gets
            // .101, as client 1 does. The size must not be 0.
            s.address = subnet + "." + std::to_string(dhcp.first + static_cast<int>(client % dhcp.size));
            s.mask = "255.255.255.0";
            s.gateway = dhcp.gateway.empty() ? subnet + ".1" : dhcp.gateway;
            return s;
        case DhcpAnswer::LinkLocal:
            s.address = LinkLocalAddress(seed);
            s.mask = "255.255.0.0";
            return s;
        case DhcpAnswer::None: return s;
    }
    return s;
}

Lan* SimNetwork::Find(const std::string& name) {
    for (Lan& l : lans)
        if (l.name == name) return &l;
    return nullptr;
}

const Lan* SimNetwork::Find(const std::string& name) const {
    for (const Lan& l : lans)
        if (l.name == name) return &l;
    return nullptr;
}

Lan& SimNetwork::AddLan(const std::string& name, const std::string& subnet, bool box) {
    Lan lan;
    lan.name = name;
    lan.subnet = subnet;
    if (box) {
        NetHost host;
        host.name = kBoxHostName;
        host.address = subnet + "." + std::to_string(kBoxHostNumber);
        lan.hosts.push_back(host);
        lan.dhcp.gateway = host.address;
    }
    lans.push_back(std::move(lan));
    return lans.back();
}

bool SimNetwork::Reaches(const Lan& lan, const std::string& address, const NetHost& host) {
    // An interface that holds the host's own address does not reach it.
    return host.up && UsableAddress(address) && InSubnet(address, lan.subnet) && address != host.address;
}

bool SimNetwork::AnswersPing(const std::string& lan, const std::string& address, const std::string& target) const {
    const Lan* l = Find(lan);
    const NetHost* h = l ? l->Host(target) : nullptr;
    return h && h->answers_ping && Reaches(*l, address, *h);
}

bool SimNetwork::TelnetAnswers(const std::string& lan, const std::string& address, const std::string& target,
                               int port) const {
    const Lan* l = Find(lan);
    const NetHost* h = l ? l->Host(target) : nullptr;
    // Port 0 means no server, so asking for port 0 must not match it.
    return h && h->telnet_port != 0 && h->telnet_port == port && Reaches(*l, address, *h);
}

const NetHost* SimNetwork::HostReached(const std::vector<Attachment>& attachments, const std::string& target,
                                       const Lan** lan) const {
    for (const Attachment& a : attachments) {
        const Lan* l = Find(a.lan);
        const NetHost* h = l ? l->Host(target) : nullptr;
        if (h && Reaches(*l, a.address, *h)) {
            // Written on success only; otherwise the caller's pointer keeps its value.
            if (lan) *lan = l;
            return h;
        }
    }
    return nullptr;
}

bool SimNetwork::OwnAddress(const std::vector<Attachment>& attachments, const std::string& target) {
    if (StartsWith(target, "127.")) return true;
    for (const Attachment& a : attachments)
        if (UsableAddress(a.address) && a.address == target) return true;
    return false;
}

std::vector<Attachment> SimNetwork::Attachments() const {
    std::vector<Attachment> all;
    // Sources are asked in the order they were added, which decides the interface BoxLink prefers.
    for (const Source& source : sources_)
        for (Attachment& a : source()) all.push_back(std::move(a));
    return all;
}

std::optional<Attachment> SimNetwork::BoxLink(const std::vector<Attachment>& attachments) const {
    for (const Attachment& a : attachments) {
        const Lan* lan = Find(a.lan);
        const NetHost* box = lan ? lan->Box() : nullptr;
        if (box && box->web_server && Reaches(*lan, a.address, *box)) return a;
    }
    return std::nullopt;
}

}  // namespace wiz::sim
