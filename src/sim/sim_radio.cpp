/*
 * Models Wi-Fi association over adapters, networks and the LANs behind them. A profile read from
 * XML is tested against a network's security and key in Associate, which records the SSID and
 * starts the lease clock. No timer runs: CurrentIp works out the address when asked, comparing the
 * clock with the lease start and the LAN's DHCP server. Attachments gathers those addresses, and
 * BoxLink passes them to the simulated network to decide whether the box is reached.
 */
#include "sim/sim_radio.h"

#include <algorithm>

#include "base/text.h"
#include "sim/sim_xml.h"

namespace wiz::sim {

namespace {

bool SecurityFits(const RadioProfile& p, RadioSecurity security) {
    switch (security) {
        case RadioSecurity::Open: return SameText(p.authentication, "open") && SameText(p.encryption, "none");
        case RadioSecurity::Wep:
            // The library keeps the key of a pass-phrase profile as the WEP key
            // of a WEP network (one template serves both kinds of key).
            return ((SameText(p.authentication, "open") || SameText(p.authentication, "shared")) &&
                    SameText(p.encryption, "WEP")) ||
                   SameText(p.authentication, "WPAPSK");
        case RadioSecurity::Wpa:
            // Either WPA generation with either cipher fits, since a network records only that it
            // is WPA: WPA2PSK with TKIP passes, WPAPSK with WEP does not.
            return (SameText(p.authentication, "WPAPSK") || SameText(p.authentication, "WPA2PSK")) &&
                   (SameText(p.encryption, "TKIP") || SameText(p.encryption, "AES"));
    }
    return false;
}

std::string TextOf(const XmlElement* e) { return e ? e->text : std::string(); }

}  // namespace

void SimRadio::Reset() {
    adapters.clear();
    // The LANs must go while `networks` still holds their names. LANs of other names stay, as the
    // simulated network may be shared with the wired adapters.
    for (const RadioNetwork& n : networks) {
        std::deque<Lan>& lans = Net().lans;
        for (auto it = lans.begin(); it != lans.end(); ++it)
            if (it->name == n.ssid) {
                lans.erase(it);
                break;
            }
    }
    networks.clear();
    service_running = true;
    direct = false;
    native = false;
    version = 412;
    install_driver_succeeds = true;
    options.clear();
    storage_path.clear();
    temporary.clear();
    next_handle = 1;
    released = false;
}

RadioAdapter* SimRadio::Adapter(std::int32_t index) {
    // The sign is tested before the cast, which would make -1 a huge index. The pointer goes stale
    // when `adapters` grows.
    return index >= 0 && static_cast<std::size_t>(index) < adapters.size() ? &adapters[index] : nullptr;
}

const RadioAdapter* SimRadio::Adapter(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < adapters.size() ? &adapters[index] : nullptr;
}

Lan* SimRadio::AddNetwork(const RadioNetwork& network, const std::string& subnet, bool box) {
    // The SSID is also the LAN's name, so it must be free in both lists; otherwise LanOf could
    // return a LAN that belongs to something else.
    if (Network(network.ssid) || Net().Find(network.ssid)) return nullptr;
    networks.push_back(network);
    return &Net().AddLan(network.ssid, subnet, box);
}

const RadioNetwork* SimRadio::Network(const std::string& ssid) const {
    for (const RadioNetwork& n : networks)
        if (n.ssid == ssid) return &n;
    return nullptr;
}

bool SimRadio::InRange(const RadioAdapter& adapter, const RadioNetwork& network) const {
    if (network.signal <= 0) return false;
    return adapter.sees_all || std::find(adapter.sees.begin(), adapter.sees.end(), network.ssid) != adapter.sees.end();
}

bool SimRadio::DirectMode() const {
    auto it = options.find(0);
    // Only the value 1 for option 0 forces direct mode; any other value leaves the decision to
    // `direct`.
    return direct || (it != options.end() && it->second == 1);
}

const std::vector<std::string>& SimRadio::Scan(RadioAdapter& adapter) {
    adapter.last_scan.clear();
    for (const RadioNetwork& n : networks)
        if (InRange(adapter, n)) adapter.last_scan.push_back(n.ssid);
    return adapter.last_scan;
}

bool SimRadio::Associate(RadioAdapter& adapter, const RadioProfile& profile, const RadioNetwork& network) {
    // The old association is dropped before the tests, so a wrong key leaves the adapter
    // unassociated rather than on its former network. Range is not tested here; the caller does
    // that, as AutoConnect does.
    Disassociate(adapter);
    if (!SecurityFits(profile, network.security)) return false;
    if (network.security != RadioSecurity::Open && profile.key != network.key) return false;
    adapter.associated = network.ssid;
    adapter.associated_profile = profile.name;
    adapter.lease_since = Now();
    adapter.lease_done = false;
    return true;
}

bool SimRadio::AutoConnect(RadioAdapter& adapter) {
    if (!RadioUsable() || !adapter.associated.empty()) return false;
    // Stored order is the priority. A profile whose network is absent, out of range or refuses the
    // key is passed over and the next is tried.
    for (const RadioProfile& profile : adapter.profiles) {
        if (!SameText(profile.connection_mode, "auto")) continue;
        const RadioNetwork* network = Network(profile.ssid);
        if (network && InRange(adapter, *network) && Associate(adapter, profile, *network)) return true;
    }
    return false;
}

void SimRadio::Disassociate(RadioAdapter& adapter) {
    adapter.associated.clear();
    adapter.associated_profile.clear();
    adapter.lease_done = false;
}

void SimRadio::AssociateAtStart(RadioAdapter& adapter, const std::string& ssid) {
    adapter.associated = ssid;
    adapter.associated_profile.clear();
    adapter.lease_since = Now();
    // Marking the lease done skips the DHCP delay, so CurrentIp gives an address at once. No key
    // or profile is tested.
    adapter.lease_done = true;
}

void SimRadio::Configure(RadioAdapter& adapter, bool dhcp, const IpSettings& settings) {
    // Only a change from static to DHCP restarts the wait; setting DHCP again keeps the lease
    // already held.
    bool switched_on = dhcp && !adapter.dhcp;
    adapter.dhcp = dhcp;
    adapter.configured = settings;
    if (switched_on && !adapter.associated.empty()) {
        adapter.lease_since = Now();
        adapter.lease_done = false;
    }
}

IpSettings SimRadio::CurrentIp(const RadioAdapter& adapter) const {
    IpSettings none;
    if (adapter.associated.empty()) return none;
    if (!adapter.dhcp) return adapter.configured.address == "0.0.0.0" ? none : adapter.configured;
    const Lan* lan = LanOf(adapter.associated);
    if (!lan) return none;
    // Elapsed time in the clock's own wrapping arithmetic; once the delay has
    // passed the outcome stays, whatever the clock does later.
    if (!adapter.lease_done) {
        // Unsigned subtraction survives the wrap: a lease begun at 4294967000 and read at 200 has
        // waited 496 ms. lease_done is mutable so this const method can latch it.
        if (!lan->dhcp.Answered(Now() - adapter.lease_since)) return none;
        adapter.lease_done = true;
    }
    // The position is found by address, so the argument must be an element of `adapters`, not a
    // copy; a copy would get the index one past the last.
    std::size_t index = 0;
    while (index < adapters.size() && &adapters[index] != &adapter) ++index;
    return lan->Lease(index, adapter.guid + adapter.name);
}

std::vector<Attachment> SimRadio::Attachments() const {
    std::vector<Attachment> all;
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        const RadioAdapter& a = adapters[i];
        if (a.associated.empty()) continue;
        // An associated adapter still waiting for DHCP is listed too, with the unset address
        // CurrentIp gives it.
        all.push_back(Attachment{static_cast<std::int32_t>(i), a.name, a.associated, CurrentIp(a).address});
    }
    return all;
}

std::optional<Attachment> SimRadio::BoxLink() const { return Net().BoxLink(Attachments()); }

bool IsDottedNumbers(const std::string& text, int count) {
    int parts = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = text.find('.', start);
        std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // An empty part rejects "1..2" and a trailing dot, and the three-character limit keeps
        // stoi within range. Leading zeros pass, so "010" counts as 10.
        if (part.empty() || part.size() > 3) return false;
        for (char c : part)
            if (c < '0' || c > '9') return false;
        if (std::stoi(part) > 255) return false;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts == count;
}

bool ReadProfileDocument(const std::string& document, RadioProfile* profile, std::string* error) {
    XmlElement root;
    if (!ParseXml(document, &root, error)) return false;
    if (XmlLocalName(root.name) != "WLANProfile") {
        *error = "the root element is not WLANProfile";
        return false;
    }
    // The profile is built in a local and moved out at the end, so a failed read leaves *profile
    // unchanged.
    RadioProfile p;
    p.name = TextOf(root.Child("name"));
    p.ssid = TextOf(root.Find("SSIDConfig/SSID/name"));
    if (p.name.empty()) {
        *error = "the profile has no name";
        return false;
    }
    if (p.ssid.empty()) {
        *error = "the profile has no SSID name";
        return false;
    }
    if (const XmlElement* mode = root.Child("connectionMode")) p.connection_mode = Trim(mode->text);
    // Without a security part the profile is one for an open network.
    const XmlElement* security = root.Find("MSM/security");
    // A security part without authEncryption yields empty texts, which SecurityFits accepts for no
    // network.
    p.authentication = security ? Trim(TextOf(security->Find("authEncryption/authentication"))) : "open";
    p.encryption = security ? Trim(TextOf(security->Find("authEncryption/encryption"))) : "none";
    // The key is not trimmed, unlike the fields above, because Associate compares it exactly and
    // spaces may belong to it.
    if (security) p.key = TextOf(security->Find("sharedKey/keyMaterial"));
    p.document = document;
    *profile = std::move(p);
    return true;
}

}  // namespace wiz::sim
