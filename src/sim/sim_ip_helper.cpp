/*
 * Answers the adapter queries from the simulated wired and Wi-Fi adapters. Views flattens both
 * kinds into one list, and Records, Interfaces and the calls that take an index are built from it.
 * A call fixes its error when it is made, from the state of its entry point and then the fault
 * rules, but reads the adapters only when its timer fires. An index therefore refers to the list
 * as it is at completion, and this object must outlive the pending handles, whose callbacks use
 * it.
 */
#include "sim/sim_ip_helper.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "base/loop_scope.h"

namespace wiz::sim {

using namespace platform;

namespace {

constexpr char kNone[] = "0.0.0.0";
// Doubles as the DHCP server address shown while a lease is awaited.
constexpr char kHostMask[] = "255.255.255.255";
constexpr std::uint32_t kIfOperStatusDisconnected = 2;
constexpr std::uint32_t kIfTypeIeee80211 = 71;

// A call under way: its completion is a timer that goes with it.
template <class Answer>
class TimedCall : public PendingCall {
public:
    TimedCall(EventLoop& loop, std::uint32_t ms, std::function<Answer()> answer, std::function<void(Answer)> done) {
        timer_.Start(loop, ms, false, [answer = std::move(answer), done = std::move(done)] {
            // The owner may drop the handle inside `done`: nothing of `this` after it.
            std::function<void(Answer)> complete = done;
            // The answer is computed only now, so a cable pulled during the delay already shows in
            // it.
            complete(answer());
        });
    }

private:
    ScopedTimer timer_;
};

IpAddressText Entry(const std::string& address, const std::string& mask) {
    return UsableAddress(address) || address.rfind("169.254.", 0) == 0 ? IpAddressText{address, mask}
                                                                        : IpAddressText{kNone, kNone};
}

// A hardware address made from a GUID, for adapters the world gives none.
std::vector<std::uint8_t> MacFromGuid(const std::string& guid) {
    // An FNV-1a hash over the bytes of the GUID, so the same GUID gives the same address in every
    // run.
    std::uint32_t h = 2166136261u;
    for (char c : guid) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Only the low 24 bits are kept: a hash of 0x12345678 ends the address in 34 56 78.
    return {0x00, 0x1B, 0x77, static_cast<std::uint8_t>(h >> 16), static_cast<std::uint8_t>(h >> 8),
            static_cast<std::uint8_t>(h)};
}

// What both kinds of adapter give a record, whatever they are.
struct AdapterView {
    std::string guid;
    std::string description;
    std::vector<std::uint8_t> mac;
    std::uint32_t type = 6;
    bool dhcp = false;
    bool up = false;
    IpSettings now;
    std::string dhcp_server;  // the lease's server, empty without lease
    // 0 stands for no lease; Records then leaves both lease times unset.
    std::int64_t lease_obtained = 0;
    std::vector<std::string> dns;
};

// The order here is a contract: the adapter at position n has the index kFirstIndex + n, and the
// calls that take an index undo that sum. Wired adapters added to the world therefore shift the
// indexes of the Wi-Fi ones. `vista` changes only the type of the Wi-Fi adapters.
std::vector<AdapterView> Views(const SimEthernet& ethernet, const SimRadio& radio, bool vista) {
    std::vector<AdapterView> all;
    for (const WiredAdapter& a : ethernet.adapters) {
        AdapterView v;
        v.guid = a.guid;
        v.description = a.description;
        v.mac = a.mac;
        v.type = a.type;
        v.dhcp = a.settings.dhcp;
        v.up = SimEthernet::Operational(a);
        v.now = ethernet.CurrentIp(a);
        v.dhcp_server = ethernet.DhcpServer(a);
        v.lease_obtained = ethernet.LeaseObtained(a);
        v.dns = ethernet.NameServers(a);
        all.push_back(std::move(v));
    }
    for (const RadioAdapter& a : radio.adapters) {
        AdapterView v;
        v.guid = a.guid;
        v.description = a.name;
        v.mac = MacFromGuid(a.guid);
        v.type = vista ? kIfTypeIeee80211 : 6;
        v.dhcp = a.dhcp;
        v.up = !a.associated.empty();
        v.now = radio.CurrentIp(a);
        // An adapter that is not associated has no LAN, and so no lease, server or name servers,
        // whatever its settings say.
        const Lan* lan = v.up ? radio.LanOf(a.associated) : nullptr;
        if (a.dhcp && lan && lan->dhcp.gives == DhcpAnswer::Address && UsableAddress(v.now.address)) {
            // On Wi-Fi the gateway plays the DHCP server, and the name server below.
            v.dhcp_server = v.now.gateway;
            // The lease begins when the DHCP answer is in. The milliseconds are added before the
            // division: 1500 since the start plus a delay of 700 make 2200, which is 2 s after the
            // epoch.
            v.lease_obtained = kLeaseEpoch + (static_cast<std::int64_t>(a.lease_since) + lan->dhcp.delay_ms) / 1000;
            v.dns = {v.dhcp_server};
        }
        all.push_back(std::move(v));
    }
    return all;
}

}  // namespace

std::string NetNumber(std::size_t n) {
    char text[16];
    // Pads to four digits, so 7 gives "0007"; a number above 9999 just gets longer.
    std::snprintf(text, sizeof text, "%04u", static_cast<unsigned>(n));
    return text;
}

bool SimIpHelper::Load() {
    if (faults_.Check("IpHelper.Load") != kErrorSuccess || library == IpHelperLibrary::Absent) return false;
    // Counts only the step from unloaded to loaded; loading again before Release succeeds without
    // being counted.
    if (!loaded) ++loads;
    loaded = true;
    return true;
}

void SimIpHelper::Release() { loaded = false; }

std::uintptr_t SimIpHelper::EntryPoint(IpHelperEntry entry) {
    if (!loaded || missing.count(entry)) return 0;
    if (library == IpHelperLibrary::Stub &&
        (entry == IpHelperEntry::GetAdaptersInfo || entry == IpHelperEntry::GetInterfaceInfo))
        return kEntryBase;
    // The + 1 keeps these addresses apart from kEntryBase, which the stub's two entries share: the
    // entry with value 0 is at 0x76D60100.
    return kEntryBase + 0x100 * (static_cast<std::uintptr_t>(entry) + 1);
}

WinError SimIpHelper::Callable(IpHelperEntry entry) {
    if (EntryPoint(entry) == 0) return kErrorNotSupported;
    // The stub's two entries have a non-zero address, so the test above lets them through and they
    // need their own refusal.
    if (library == IpHelperLibrary::Stub &&
        (entry == IpHelperEntry::GetAdaptersInfo || entry == IpHelperEntry::GetInterfaceInfo))
        return kErrorNotSupported;
    return kErrorSuccess;
}

template <class Answer>
CallHandle SimIpHelper::Complete(std::function<Answer()> answer, std::function<void(Answer)> done) {
    // Without a loop no timer can run: `done` is dropped uncalled.
    if (!loop_) return nullptr;
    return std::make_unique<TimedCall<Answer>>(*loop_, delay_ms, std::move(answer), std::move(done));
}

std::vector<IpAdapterRecord> SimIpHelper::Records() const {
    std::vector<IpAdapterRecord> records;
    // Major version 6 is Vista; the platform is tested too, so that the number counts only on NT.
    std::vector<AdapterView> views = Views(ethernet_, radio_, !NineX() && os_.version.major >= 6);
    for (std::size_t n = 0; n < views.size(); ++n) {
        const AdapterView& v = views[n];
        IpAdapterRecord r;
        r.adapter_name = NineX() ? NetNumber(n) : v.guid;
        r.description = v.description;
        r.hardware_address = v.mac;
        r.index = kFirstIndex + static_cast<std::uint32_t>(n);
        r.type = v.type;
        r.dhcp_enabled = v.dhcp;
        r.addresses = {Entry(v.now.address, v.now.mask)};
        r.gateways = {UsableAddress(v.now.gateway) ? IpAddressText{v.now.gateway, kHostMask}
                                                   : IpAddressText{kNone, kNone}};
        if (!v.dhcp_server.empty())
            r.dhcp_servers = {IpAddressText{v.dhcp_server, kHostMask}};
        else if (v.dhcp)
            r.dhcp_servers = {IpAddressText{kHostMask, kHostMask}};
        else
            r.dhcp_servers = {IpAddressText{kNone, kNone}};
        if (v.lease_obtained != 0) {
            r.lease_obtained = v.lease_obtained;
            r.lease_expires = v.lease_obtained + kLeaseSeconds;
        }
        records.push_back(std::move(r));
    }
    return records;
}

std::vector<IpInterfaceName> SimIpHelper::Interfaces() const {
    std::vector<IpInterfaceName> table;
    // Only the GUIDs and the number of adapters are used here, so the Vista flag makes no
    // difference.
    std::vector<AdapterView> views = Views(ethernet_, radio_, false);
    for (std::size_t n = 0; n < views.size(); ++n)
        table.push_back({kFirstIndex + static_cast<std::uint32_t>(n),
                         NineX() ? NetNumber(n) : "\\DEVICE\\TCPIP_" + views[n].guid});
    return table;
}

CallHandle SimIpHelper::GetAdaptersInfo(std::function<void(IpAdaptersAnswer)> done) {
    WinError e = Callable(IpHelperEntry::GetAdaptersInfo);
    // The fault rules are asked only when the entry can be called: a missing entry point keeps its
    // own error, whatever the rules say. The other calls do the same.
    if (!e) e = faults_.Check("IpHelper.GetAdaptersInfo");
    return Complete<IpAdaptersAnswer>(
        [this, e] {
            IpAdaptersAnswer a{e, {}};
            if (!e) a.adapters = Records();
            if (!e && a.adapters.empty()) a.error = kErrorNoData;
            return a;
        },
        std::move(done));
}

// Counts one more than GetInterfaceInfo lists: with two adapters the answer is 3, and with none it
// is 1 rather than an error.
CallHandle SimIpHelper::GetNumberOfInterfaces(std::function<void(IpCountAnswer)> done) {
    WinError e = Callable(IpHelperEntry::GetNumberOfInterfaces);
    if (!e) e = faults_.Check("IpHelper.GetNumberOfInterfaces");
    return Complete<IpCountAnswer>(
        [this, e] {
            // The loopback counts here.
            return IpCountAnswer{e, e ? 0u : static_cast<std::uint32_t>(Interfaces().size() + 1)};
        },
        std::move(done));
}

CallHandle SimIpHelper::GetInterfaceInfo(std::function<void(IpInterfacesAnswer)> done) {
    WinError e = Callable(IpHelperEntry::GetInterfaceInfo);
    if (!e) e = faults_.Check("IpHelper.GetInterfaceInfo");
    return Complete<IpInterfacesAnswer>(
        [this, e] {
            IpInterfacesAnswer a{e, {}};
            if (!e) a.interfaces = Interfaces();
            if (!e && a.interfaces.empty()) a.error = kErrorNoData;
            return a;
        },
        std::move(done));
}

CallHandle SimIpHelper::GetIfEntry(std::uint32_t index, std::function<void(IpIfEntryAnswer)> done) {
    WinError e = Callable(IpHelperEntry::GetIfEntry);
    if (!e) e = faults_.Check("IpHelper.GetIfEntry", std::to_string(index));
    return Complete<IpIfEntryAnswer>(
        [this, e, index] {
            if (e) return IpIfEntryAnswer{e, 0};
            std::vector<AdapterView> views = Views(ethernet_, radio_, false);
            // With two adapters the indexes 2 and 3 pass; 1 is below the range, and 4 gives
            // position 2, past the end.
            if (index < kFirstIndex || index - kFirstIndex >= views.size()) return IpIfEntryAnswer{kErrorInvalidData, 0};
            return IpIfEntryAnswer{kErrorSuccess,
                                   views[index - kFirstIndex].up ? kIfOperStatusOperational : kIfOperStatusDisconnected};
        },
        std::move(done));
}

CallHandle SimIpHelper::GetPerAdapterInfo(std::uint32_t index, std::function<void(IpDnsAnswer)> done) {
    WinError e = Callable(IpHelperEntry::GetPerAdapterInfo);
    if (!e) e = faults_.Check("IpHelper.GetPerAdapterInfo", std::to_string(index));
    return Complete<IpDnsAnswer>(
        [this, e, index] {
            if (e) return IpDnsAnswer{e, {}};
            // Built at completion, so the index is judged against the adapters present then, not
            // those at the time of the call.
            std::vector<AdapterView> views = Views(ethernet_, radio_, false);
            if (index < kFirstIndex || index - kFirstIndex >= views.size())
                return IpDnsAnswer{kErrorInvalidParameter, {}};
            return IpDnsAnswer{kErrorSuccess, views[index - kFirstIndex].dns};
        },
        std::move(done));
}

}  // namespace wiz::sim
