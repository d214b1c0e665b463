#pragma once
// The PC's wired network adapters (cards and the box's USB network device)
// on the simulated network: each is plugged into a LAN (the box's wired LAN
// unless the world says otherwise), has its link up or not, and holds the
// TCP/IP settings it read when it last started: a fixed address, or DHCP,
// whose lease comes from its LAN's server after that server's delay.
//
// A restart takes the adapter down for its restart time; it then reads its
// TCP/IP settings again (through `read_settings`, the PC's registry store)
// and comes back with them. Settings changed in the registry without a
// restart change nothing, as on Windows.
//
// Time comes from a clock in milliseconds that wraps like GetTickCount (the
// simulated loop's virtual time); restarts end on loop timers.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "base/loop_scope.h"
#include "base/signal.h"
#include "platform/device_installer.h"
#include "sim/sim_network.h"

namespace wiz::sim {

// The TCP/IP settings an adapter starts with.
struct TcpipSettings {
    bool dhcp = true;
    IpSettings fixed;  // when not DHCP; 0.0.0.0 for none
    // Static name servers (at most two are kept); empty: obtained automatically.
    std::vector<std::string> dns;
    std::string domain;
    bool operator==(const TcpipSettings& o) const {
        return dhcp == o.dhcp && fixed.address == o.fixed.address && fixed.mask == o.fixed.mask &&
               fixed.gateway == o.fixed.gateway && dns == o.dns && domain == o.domain;
    }
};

struct WiredAdapter {
    std::string description;  // the device description
    std::string guid;         // "{...}": its interface identifier
    std::vector<std::uint8_t> mac;
    std::uint32_t type = 6;   // MIB_IF_TYPE_ number
    bool usb = false;         // the box's USB network device
    bool physical = true;     // WMI's PhysicalAdapter: false for a virtual adapter (a VPN's, a virtual machine's)
    std::string instance_id;  // "PCI\VEN_...\...": names the device for the device installer
    std::string driver;       // the driver's service name ("RTL8139"; NT4's card service adds the card number)
    std::string manufacturer;
    std::string driver_date;  // "6-21-2006", empty when none
    std::string lan;          // the LAN (of the simulated network) its cable leads to
    bool link = true;         // cable in and link up
    std::uint32_t restart_ms = 3000;

    TcpipSettings settings;  // in use since it last started

    // State.
    bool restarting = false;
    bool disabled = false;  // by the device installer, until it enables it again
    std::uint32_t lease_since = 0;    // clock when the address rule started
    mutable bool lease_done = false;  // the rule's outcome is reached (kept past a clock wrap)
    std::uint32_t restarts = 0;       // how many restarts ended
};

// The name of the box's wired LAN in the simulated network, and of a wired
// LAN of the world ("ethernet:" + its name).
inline constexpr char kBoxWiredLan[] = "ethernet:box";
inline constexpr char kWiredLanPrefix[] = "ethernet:";
// DHCP client numbers of wired adapters start here, so that they do not hold
// the addresses of the Wi-Fi adapters (0 on) on a box network of the same subnet.
inline constexpr std::size_t kWiredDhcpClientBase = 50;
// Seconds since 1970 of the simulated loop's start, for lease times
// (2011-06-14 10:30:00 UTC).
inline constexpr std::int64_t kLeaseEpoch = 1308047400;
inline constexpr std::int64_t kLeaseSeconds = 86400;

class SimEthernet {
public:
    using Clock = std::function<std::uint32_t()>;
    // Reads an adapter's TCP/IP settings as it starts; false when it finds
    // none (it then comes back without an address).
    using SettingsReader = std::function<bool(std::size_t index, TcpipSettings* settings)>;

    explicit SimEthernet(Clock now) : now_(std::move(now)) {}

    void SetLoop(EventLoop* loop) { loop_ = loop; }
    void UseNetwork(SimNetwork* network) { network_ = network; }

    // No adapters, and the wired LANs leave the simulated network.
    void Reset();
    // A wired LAN (its name gets the prefix) with the box on it when `box`;
    // null when the network has a LAN of that name already.
    Lan* AddLan(const std::string& name, const std::string& subnet, bool box);

    std::uint32_t Now() const { return now_(); }
    WiredAdapter* Adapter(std::size_t index) { return index < adapters.size() ? &adapters[index] : nullptr; }
    // The adapter whose instance identifier or description is `name` (case
    // ignored), or null.
    WiredAdapter* Find(const std::string& name);

    // Up: its link is up, it is not restarting and not disabled.
    static bool Operational(const WiredAdapter& adapter) {
        return adapter.link && !adapter.restarting && !adapter.disabled;
    }
    // The settings in use now: 0.0.0.0 while down or before its LAN's DHCP
    // answers; the fixed settings of a static adapter.
    IpSettings CurrentIp(const WiredAdapter& adapter) const;
    // The DHCP server that gave the lease in use ("" when none), and the lease
    // times in seconds since 1970 (0 when none).
    std::string DhcpServer(const WiredAdapter& adapter) const;
    std::int64_t LeaseObtained(const WiredAdapter& adapter) const;
    // The name servers in use: the static ones, or the leased gateway.
    std::vector<std::string> NameServers(const WiredAdapter& adapter) const;
    // The operational adapters on their LANs, with their addresses now.
    std::vector<Attachment> Attachments() const;

    // The link goes down or comes up (a cable pulled or plugged); coming up
    // starts the address rule again. OnLinkChanged hears it when the link
    // changes.
    void SetLink(WiredAdapter& adapter, bool up);
    Signal<const WiredAdapter&> OnLinkChanged;
    // The adapter is set up at start with its settings (its lease, if any,
    // already in).
    void StartWith(WiredAdapter& adapter, const TcpipSettings& settings);
    // Restarts the adapter named by its instance identifier or description:
    // down now, back after its restart time with the settings it reads then
    // (a restart under way starts over; a disabled adapter stays as it is).
    // False when no adapter has that name.
    bool Restart(const std::string& name);

    // What a state change of the device installer does to the adapter of
    // that instance identifier: a property change restarts it (as Restart),
    // Disable takes it down until Enable, which starts it again as a restart
    // does. kNoSuchDevice when no adapter has that identifier.
    static constexpr platform::WinError kNoSuchDevice = static_cast<platform::WinError>(0xE000020Bu);
    platform::WinError ChangeState(const std::string& instance_id, platform::DeviceStateChange change);

    // The adapters as the device installer lists them (setup class "Net"),
    // disabled ones included (they are present).
    std::vector<platform::DeviceRecord> Devices() const;

    std::vector<WiredAdapter> adapters;
    std::string hostname = "PC-SALON";
    SettingsReader read_settings;

private:
    const Lan* LanOf(const WiredAdapter& adapter) const;
    std::size_t IndexOf(const WiredAdapter& adapter) const;
    void StartRestart(WiredAdapter& adapter);

    Clock now_;
    EventLoop* loop_ = nullptr;
    SimNetwork* network_ = nullptr;
    std::vector<std::string> lans_;             // the names of the wired LANs it added
    std::map<std::size_t, ScopedTimer> restarts_;  // by adapter index
};

}  // namespace wiz::sim
