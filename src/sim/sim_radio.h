#pragma once
// The radio of the simulated PC: its Wi-Fi adapters, the networks in range,
// the Windows wireless service, and what happens on association (the key
// test, then an address from the network's DHCP server as time passes). The
// simulated Wi-Fi library (sim_wifi_library.h) is the call contract over it.
// Each Wi-Fi network is a LAN of the simulated network (sim_network.h), which
// holds its DHCP server and its hosts and tells whether an address reaches
// the box; the radio gives it its adapters' attachments.
//
// Time comes from a clock in milliseconds that wraps like GetTickCount: the
// simulated loop's virtual time, or the real tick count in a stand-in library.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sim/sim_network.h"

namespace wiz::sim {

enum class RadioSecurity { Open, Wep, Wpa };

// A network in the air: what the radio hears and what opens it. What lies
// behind it (its subnet, its DHCP server, the box) is its LAN in the
// simulated network, of the same name, and nowhere else.
struct RadioNetwork {
    std::string ssid;  // compared exactly, as SSIDs are; its LAN's name
    RadioSecurity security = RadioSecurity::Wpa;
    std::string key;  // the key that opens it (compared exactly)
    int signal = 70;  // 0 to 100; 0 = out of range
    bool wps = false;  // its access point offers WPS push-button registration
};

// A profile as the library stores it.
struct RadioProfile {
    std::string name;            // compared without regard to case
    std::string ssid;            // SSIDConfig/SSID/name
    std::string authentication;  // "WPAPSK", "WPA2PSK", "open", "shared"
    std::string encryption;      // "TKIP", "AES", "WEP", "none"
    std::string key;             // sharedKey/keyMaterial, unescaped
    std::string connection_mode = "manual";
    std::string document;  // the text it was read from (holds the key: never written out)
};

struct RadioAdapter {
    std::string name;  // display name
    std::string guid;  // "{...}"
    // The configured IPv4 settings.
    bool dhcp = true;
    IpSettings configured;
    // The networks it hears, by SSID; all networks when `sees_all`.
    bool sees_all = true;
    std::vector<std::string> sees;
    std::vector<RadioProfile> profiles;  // stored, in order

    // State.
    std::vector<std::string> last_scan;  // SSIDs of the last scan, in world order
    std::string associated;              // SSID; empty = not associated
    std::string associated_profile;      // the profile it was associated through
    std::uint32_t lease_since = 0;       // clock when the address rule started
    mutable bool lease_done = false;     // the rule's outcome is reached (kept past a clock wrap)
};

class SimRadio {
public:
    using Clock = std::function<std::uint32_t()>;

    explicit SimRadio(Clock now) : now_(std::move(now)) {}

    // Back to a PC without Wi-Fi (the state before a world is loaded); the
    // LANs of its networks leave the simulated network.
    void Reset();

    // The simulated network its networks are LANs of: its own unless given
    // one (the PC's, shared with the wired adapters and the web).
    void UseNetwork(SimNetwork* network) { shared_ = network; }
    SimNetwork& Net() { return shared_ ? *shared_ : own_; }
    const SimNetwork& Net() const { return shared_ ? *shared_ : own_; }
    // A network in the air and its LAN in the simulated network (`subnet`,
    // the box on it when `box`), which it returns for its DHCP server and
    // hosts; null when a network or a LAN of that name is there already.
    Lan* AddNetwork(const RadioNetwork& network, const std::string& subnet = kDefaultSubnet, bool box = false);
    // The LAN behind the network of that name, or null.
    Lan* LanOf(const std::string& ssid) { return Network(ssid) ? Net().Find(ssid) : nullptr; }
    const Lan* LanOf(const std::string& ssid) const { return Network(ssid) ? Net().Find(ssid) : nullptr; }

    std::uint32_t Now() const { return now_(); }

    // The adapter at `index`, or null.
    RadioAdapter* Adapter(std::int32_t index);
    const RadioAdapter* Adapter(std::int32_t index) const;
    const RadioNetwork* Network(const std::string& ssid) const;
    // The adapter hears the network (it sees it and its signal is not 0).
    bool InRange(const RadioAdapter& adapter, const RadioNetwork& network) const;

    // The direct (NDIS) mode: the world's, or forced by library option 0.
    bool DirectMode() const;
    // Scans and radio work need the Windows wireless service unless the
    // library drives the adapter itself.
    bool RadioUsable() const { return service_running || DirectMode(); }

    // Rescans: the networks the adapter hears, in world order.
    const std::vector<std::string>& Scan(RadioAdapter& adapter);

    // Associates through a stored profile with a network in range. True when
    // the key and the security fit; otherwise the adapter stays unassociated.
    bool Associate(RadioAdapter& adapter, const RadioProfile& profile, const RadioNetwork& network);
    void Disassociate(RadioAdapter& adapter);
    // The wireless service's own connection, once a profile is stored: an
    // adapter not associated joins the first network in range for which it
    // holds an automatic profile, while the radio is usable. True when it
    // associated.
    bool AutoConnect(RadioAdapter& adapter);
    // Already associated at start, with its address (a world's "connected").
    void AssociateAtStart(RadioAdapter& adapter, const std::string& ssid);
    // The configured settings change; switching to DHCP while associated
    // starts the address rule again from now.
    void Configure(RadioAdapter& adapter, bool dhcp, const IpSettings& settings);

    // The settings in use now: 0.0.0.0 when not associated or before the
    // network's DHCP answers; the configured address on a static adapter.
    IpSettings CurrentIp(const RadioAdapter& adapter) const;
    // A usable address: neither 0.0.0.0 nor 169.254.x.y.
    static bool Usable(const std::string& address) { return UsableAddress(address); }
    // The associated adapters on their LANs, with their addresses now.
    std::vector<Attachment> Attachments() const;

    // Some adapter reaches the box now: it is associated with a network where
    // the box is up and holds an address of that network's subnet.
    bool ConnectedToBox() const { return BoxLink().has_value(); }
    // The first adapter that reaches the box (its LAN is the network's SSID).
    std::optional<Attachment> BoxLink() const;

    // World facts.
    std::vector<RadioAdapter> adapters;
    std::vector<RadioNetwork> networks;
    bool service_running = true;
    bool direct = false;  // the library can only drive adapters itself
    bool native = false;  // the library uses the Native Wi-Fi interface (Vista and later)
    std::int32_t version = 412;
    bool install_driver_succeeds = true;

    // Library state.
    std::map<std::int32_t, std::int32_t> options;
    std::string storage_path;
    std::map<std::int32_t, RadioProfile> temporary;  // by handle
    std::int32_t next_handle = 1;
    bool released = false;  // FreeAllResources was the last word

private:
    Clock now_;
    SimNetwork own_;
    SimNetwork* shared_ = nullptr;
};

// `count` numbers from 0 to 255 joined by dots: IPv4 addresses (4), subnets (3).
bool IsDottedNumbers(const std::string& text, int count);

// Reads a profile document (a Native Wi-Fi profile: WLANProfile/name,
// SSIDConfig/SSID/name, MSM/security/authEncryption, sharedKey/keyMaterial).
// False with the reason when it is not well-formed XML or lacks a name or SSID.
bool ReadProfileDocument(const std::string& document, RadioProfile* profile, std::string* error);

}  // namespace wiz::sim
