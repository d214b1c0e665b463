/*
 * Models the wired adapters' state and derives their addresses on demand instead of storing them.
 * CurrentIp combines the link, restart and disabled flags, the settings in use and the LAN's DHCP
 * delay counted from lease_since; the DHCP server, lease time, name servers and attachments build
 * on it. Restarts end on loop timers keyed by adapter index, so adapters must keep their places in
 * the vector while one is pending.
 */
#include "sim/sim_ethernet.h"

#include <algorithm>

#include "base/text.h"

namespace wiz::sim {

void SimEthernet::Reset() {
    // The timers go before the adapters, because their callbacks index that vector.
    restarts_.clear();
    adapters.clear();
    hostname = "PC-SALON";
    if (network_) {
        std::deque<Lan>& lans = network_->lans;
        // Only the LANs added through AddLan are removed; others on the shared network stay.
        // Erasing can invalidate Lan pointers obtained earlier.
        for (const std::string& name : lans_)
            lans.erase(std::remove_if(lans.begin(), lans.end(), [&](const Lan& l) { return l.name == name; }),
                       lans.end());
    }
    lans_.clear();
}

Lan* SimEthernet::AddLan(const std::string& name, const std::string& subnet, bool box) {
    if (!network_ || network_->Find(name)) return nullptr;
    lans_.push_back(name);
    return &network_->AddLan(name, subnet, box);
}

WiredAdapter* SimEthernet::Find(const std::string& name) {
    for (WiredAdapter& a : adapters)
        if (SameText(a.instance_id, name) || SameText(a.description, name)) return &a;
    return nullptr;
}

const Lan* SimEthernet::LanOf(const WiredAdapter& adapter) const {
    return network_ ? network_->Find(adapter.lan) : nullptr;
}

std::size_t SimEthernet::IndexOf(const WiredAdapter& adapter) const {
    // The adapter must be an element of `adapters` itself; a copy would give a meaningless index.
    return static_cast<std::size_t>(&adapter - adapters.data());
}

IpSettings SimEthernet::CurrentIp(const WiredAdapter& adapter) const {
    IpSettings none;
    if (!Operational(adapter)) return none;
    if (!adapter.settings.dhcp) return adapter.settings.fixed.address == "0.0.0.0" ? none : adapter.settings.fixed;
    const Lan* lan = LanOf(adapter);
    if (!lan) return none;
    // Elapsed time in the clock's own wrapping arithmetic; once the delay has
    // passed the outcome stays, whatever the clock does later.
    if (!adapter.lease_done) {
        // Unsigned subtraction survives the wrap: from 0xFFFFFF00 to 0x00000100 gives 512 ms.
        if (!lan->dhcp.Answered(Now() - adapter.lease_since)) return none;
        adapter.lease_done = true;
    }
    // The third adapter, index 2, asks as client 52.
    return lan->Lease(kWiredDhcpClientBase + IndexOf(adapter), adapter.guid + adapter.description);
}

std::string SimEthernet::DhcpServer(const WiredAdapter& adapter) const {
    const Lan* lan = LanOf(adapter);
    if (!adapter.settings.dhcp || !lan || lan->dhcp.gives != DhcpAnswer::Address) return {};
    IpSettings now = CurrentIp(adapter);
    // The gateway stands in as the DHCP server's address.
    return UsableAddress(now.address) ? now.gateway : std::string();
}

std::int64_t SimEthernet::LeaseObtained(const WiredAdapter& adapter) const {
    const Lan* lan = LanOf(adapter);
    // An empty server also covers a missing LAN, so `lan` is not null below.
    if (DhcpServer(adapter).empty()) return 0;
    // Widened before adding, so the sum cannot wrap at 32 bits. A lease_since of 5000 and a delay
    // of 1500 give 6500 ms, hence 6 whole seconds after the epoch.
    return kLeaseEpoch + (static_cast<std::int64_t>(adapter.lease_since) + lan->dhcp.delay_ms) / 1000;
}

std::vector<std::string> SimEthernet::NameServers(const WiredAdapter& adapter) const {
    if (!adapter.settings.dns.empty()) return adapter.settings.dns;
    std::string server = DhcpServer(adapter);
    return server.empty() ? std::vector<std::string>{} : std::vector<std::string>{server};
}

std::vector<Attachment> SimEthernet::Attachments() const {
    std::vector<Attachment> all;
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        const WiredAdapter& a = adapters[i];
        // An operational adapter still waiting for its lease is listed, with no usable address
        // yet.
        if (!Operational(a) || a.lan.empty()) continue;
        all.push_back(Attachment{static_cast<std::int32_t>(i), a.description, a.lan, CurrentIp(a).address});
    }
    return all;
}

void SimEthernet::SetLink(WiredAdapter& adapter, bool up) {
    // Setting the same state again neither restarts the lease wait nor signals.
    if (adapter.link == up) return;
    if (up) {
        adapter.lease_since = Now();
        adapter.lease_done = false;
    }
    // Set before the signal, so listeners see the new state.
    adapter.link = up;
    OnLinkChanged(adapter);
}

void SimEthernet::StartWith(WiredAdapter& adapter, const TcpipSettings& settings) {
    adapter.settings = settings;
    adapter.restarting = false;
    adapter.lease_since = Now();
    // Marks the DHCP delay as already over, so a lease is there from the start.
    adapter.lease_done = true;
}

bool SimEthernet::Restart(const std::string& name) {
    WiredAdapter* adapter = Find(name);
    if (!adapter) return false;
    // A disabled adapter is left alone, yet the answer is true because the name was found.
    if (!adapter->disabled) StartRestart(*adapter);
    return true;
}

void SimEthernet::StartRestart(WiredAdapter& adapter) {
    if (!loop_) return;
    std::size_t index = IndexOf(adapter);
    adapter.restarting = true;
    // Captures the index rather than a reference, which would dangle if the vector reallocated.
    restarts_[index].Start(*loop_, adapter.restart_ms, false, [this, index] {
        WiredAdapter& a = adapters[index];
        if (read_settings) {
            TcpipSettings read;
            if (!read_settings(index, &read)) {
                read = TcpipSettings{};
                read.dhcp = false;  // nothing to start with: no address
            }
            a.settings = read;
        }
        a.restarting = false;
        a.lease_since = Now();
        // The DHCP delay counts from the end of the restart: 3000 ms down and a 1500 ms delay give
        // an address after 4500 ms.
        a.lease_done = false;
        ++a.restarts;
    });
}

platform::WinError SimEthernet::ChangeState(const std::string& instance_id, platform::DeviceStateChange change) {
    WiredAdapter* adapter = nullptr;
    for (WiredAdapter& a : adapters)
        if (SameText(a.instance_id, instance_id)) adapter = &a;
    if (!adapter) return kNoSuchDevice;
    switch (change) {
        case platform::DeviceStateChange::Disable:
            // Drops a pending restart, whose end would otherwise re-read the settings and count a
            // restart on a disabled adapter.
            restarts_.erase(IndexOf(*adapter));
            adapter->restarting = false;
            adapter->disabled = true;
            break;
        case platform::DeviceStateChange::Enable:
            if (!adapter->disabled) break;
            // Cleared first, but StartRestart sets `restarting`, so the adapter stays down until
            // the timer ends.
            adapter->disabled = false;
            StartRestart(*adapter);
            break;
        case platform::DeviceStateChange::PropertyChange:
            if (!adapter->disabled) StartRestart(*adapter);
            break;
    }
    return platform::kErrorSuccess;
}

std::vector<platform::DeviceRecord> SimEthernet::Devices() const {
    std::vector<platform::DeviceRecord> all;
    for (const WiredAdapter& a : adapters) all.push_back({a.instance_id, a.description, "Net", a.driver_date});
    return all;
}

}  // namespace wiz::sim
