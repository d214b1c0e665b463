/*
 * Builds a simulated Wi-Fi setup from the JSON text of a world, throwing WorldError with the key's
 * path or name when an entry does not fit. MakeRadioLibrary parses the text and creates the
 * library, and LoadRadioWorld then fills its radio. Networks are loaded first, then adapters, then
 * profiles, because an adapter refers to networks by ssid and a profile list refers to an adapter
 * by name. The parse helpers each build one plain value, while the loader checks for duplicates
 * and stores the result. A throw part-way leaves the radio with whatever was loaded before it.
 */
#include "sim/sim_radio_world.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "sim/faults_world.h"
#include "sim/sim_network_world.h"
#include "sim/sim_wifi_library.h"
#include "sim/world_reader.h"

using nlohmann::json;

namespace wiz::sim {

namespace {

std::string Address(const WorldObject& f, const char* key) {
    std::string a = f.Text(key, "0.0.0.0");
    if (!IsDottedNumbers(a, 4)) throw WorldError(f.Key(key) + " must be a dotted IPv4 address: " + a);
    return a;
}

// Wpa is both the default and the last branch, so an entry without "security" is a protected
// network and ParseNetwork then insists on a key.
RadioSecurity Security(const WorldObject& f) {
    std::string s = f.Choice("security", "wpa", {"wpa", "wep", "open"});
    return s == "wep" ? RadioSecurity::Wep : s == "open" ? RadioSecurity::Open : RadioSecurity::Wpa;
}

// A network of the world: what is in the air, and its LAN's facts.
struct WorldNetwork {
    RadioNetwork air;
    std::string subnet = kDefaultSubnet;
    bool box = false;
    DhcpServer dhcp;
};

// Only builds a value and leaves the radio alone. The air part and the LAN facts stay apart
// because AddNetwork takes the former and creates the LAN that receives the latter.
WorldNetwork ParseNetwork(const WorldObject& f) {
    WorldNetwork w;
    RadioNetwork& n = w.air;
    n.ssid = f.RequiredText("ssid");
    if (Utf8Length(n.ssid) > 32) throw WorldError(f.Key("ssid") + " is longer than 32 characters");
    n.security = Security(f);
    n.key = f.Text("key", "");
    if (n.security != RadioSecurity::Open && n.key.empty())
        throw WorldError(f.Key("key") + " is missing: a wpa or wep network has a key");
    n.signal = static_cast<int>(f.Number("signal", n.signal, 0, 100));
    n.wps = f.Bool("wps", false);
    w.box = f.Bool("box", false);
    ReadDhcpServer(f, &w.dhcp);
    w.subnet = ReadSubnet(f, w.subnet);
    return w;
}

// Makes a GUID from the adapter's place in the list, so adapters without one of their own still
// differ: index 0 ends in 000000000001, index 9 in 00000000000A. The text has 38 characters plus
// the terminator, which fits the buffer.
std::string DefaultGuid(std::size_t index) {
    char text[48];
    std::snprintf(text, sizeof text, "{6B1E2A40-58C3-4F0D-9A7E-%012X}", static_cast<unsigned>(index + 1));
    return text;
}

RadioAdapter ParseAdapter(const WorldObject& f, std::size_t index, SimRadio& radio) {
    RadioAdapter a;
    a.name = f.RequiredText("name");
    if (a.name.empty()) throw WorldError(f.Key("name") + " is empty");
    a.guid = f.Text("guid", DefaultGuid(index));
    a.dhcp = f.Bool("dhcp", true);
    a.configured.address = Address(f, "address");
    a.configured.mask = Address(f, "mask");
    a.configured.gateway = Address(f, "gateway");
    // The presence of the key counts, not its content: an empty list turns sees_all off and leaves
    // the adapter with no network in sees.
    if (f.Has("sees")) {
        a.sees_all = false;
        for (const std::string& ssid : f.Texts("sees")) {
            if (!radio.Network(ssid)) throw WorldError(f.Key("sees") + " names no network of wifi.networks: " + ssid);
            a.sees.push_back(ssid);
        }
    }
    return a;
}

// A profile comes in one of two forms: a whole profile document, from which ReadProfileDocument
// fills every field, or separate keys from which the fields are derived here.
RadioProfile ParseProfile(const WorldEntry& item) {
    RadioProfile p;
    if (item.value->is_object() && item.value->contains("document")) {
        WorldObject f(*item.value, item.path, {"document"});
        std::string why;
        if (!ReadProfileDocument(f.Text("document", ""), &p, &why))
            throw WorldError(f.Key("document") + " cannot be read: " + why);
        return p;
    }
    WorldObject f(*item.value, item.path, {"name", "ssid", "security", "key", "connection_mode"});
    p.name = f.RequiredText("name");
    if (p.name.empty()) throw WorldError(f.Key("name") + " is empty");
    p.ssid = f.Text("ssid", p.name);
    RadioSecurity s = Security(f);
    // WEP and open networks share the authentication "open", and only the encryption tells them
    // apart: wep gives open/WEP, open gives open/none, wpa gives WPAPSK/TKIP. Unlike a network, a
    // profile may lack its key.
    p.authentication = s == RadioSecurity::Wpa ? "WPAPSK" : "open";
    p.encryption = s == RadioSecurity::Wpa ? "TKIP" : s == RadioSecurity::Wep ? "WEP" : "none";
    p.key = f.Text("key", "");
    p.connection_mode = f.Choice("connection_mode", "auto", {"auto", "manual"});
    return p;
}

}  // namespace

void LoadRadioWorld(const WorldObject& world, SimRadio& radio) {
    radio.Reset();
    if (!world.Has("wifi")) return;
    WorldObject w = world.Object(
        "wifi", {"service", "direct", "native", "version", "install_driver", "adapters", "networks", "profiles"});
    radio.service_running = w.Choice("service", "running", {"running", "stopped"}) == "running";
    radio.direct = w.Bool("direct", false);
    radio.native = w.Bool("native", false);
    // The upper bound lies below the largest 32-bit signed number, so the cast cannot change the
    // value.
    radio.version = static_cast<std::int32_t>(w.Number("version", radio.version, 0, 0x70000000));
    radio.install_driver_succeeds = w.Bool("install_driver", true);

    for (const WorldEntry& item : w.Items("networks")) {
        WorldNetwork n = ParseNetwork(
            WorldObject(*item.value, item.path, {"ssid", "security", "key", "signal", "wps", "box", "dhcp", "subnet"}));
        // A null result means the ssid is taken. The returned LAN belongs to the radio's network,
        // so the DHCP facts are written into it afterwards.
        Lan* lan = radio.AddNetwork(n.air, n.subnet, n.box);
        if (!lan) throw WorldError("wifi.networks: two networks named " + n.air.ssid);
        lan->dhcp.gives = n.dhcp.gives;
        lan->dhcp.delay_ms = n.dhcp.delay_ms;
    }
    const std::vector<WorldEntry> adapters = w.Items("adapters");
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        WorldObject f(*adapters[i].value, adapters[i].path,
                      {"name", "guid", "dhcp", "address", "mask", "gateway", "sees", "connected"});
        RadioAdapter a = ParseAdapter(f, i, radio);
        // Names must be unique under SameText because the profiles below are matched to adapters
        // with the same test; two equal names would make that match ambiguous.
        for (const RadioAdapter& other : radio.adapters)
            if (SameText(other.name, a.name)) throw WorldError("wifi.adapters: two adapters named " + a.name);
        // The adapter is stored before "connected" is handled, since the range test and the
        // association must work on the radio's own element; the local one has been moved from.
        radio.adapters.push_back(std::move(a));
        if (f.Has("connected")) {
            std::string ssid = f.Text("connected", "");
            const RadioNetwork* n = radio.Network(ssid);
            if (!n || !radio.InRange(radio.adapters.back(), *n))
                throw WorldError(f.Key("connected") + " names no network in range of the adapter: " + ssid);
            radio.AssociateAtStart(radio.adapters.back(), ssid);
        }
    }
    for (const WorldEntry& entry : w.Entries("profiles")) {
        RadioAdapter* adapter = nullptr;
        // The pointer into the vector stays good because no adapter is added from here on.
        for (RadioAdapter& a : radio.adapters)
            if (SameText(a.name, entry.key)) adapter = &a;
        if (!adapter) throw WorldError("wifi.profiles names no adapter of wifi.adapters: " + entry.key);
        const std::string& path = entry.path;
        for (const WorldEntry& item : ReadItems(*entry.value, path)) {
            RadioProfile p = ParseProfile(item);
            // Only this adapter's list is searched, so two adapters may each have a profile of the
            // same name.
            for (const RadioProfile& other : adapter->profiles)
                if (SameText(other.name, p.name)) throw WorldError(path + ": two profiles named " + p.name);
            adapter->profiles.push_back(std::move(p));
        }
    }
}

namespace {

// The radio and the faults the library works on, made before it.
struct RadioParts {
    explicit RadioParts(SimRadio::Clock now) : radio(std::move(now)) {}
    Faults faults;
    SimRadio radio;
};

// Bases are built in the order listed and destroyed in reverse, so the radio and the faults exist
// before SimWiFiLibrary receives them and outlast it. Swapping the bases would hand it objects not
// yet constructed.
class OwningRadioLibrary : private RadioParts, public SimWiFiLibrary {
public:
    explicit OwningRadioLibrary(SimRadio::Clock now)
        : RadioParts(std::move(now)), SimWiFiLibrary(RadioParts::radio, RadioParts::faults) {}
    using RadioParts::faults;
    using RadioParts::radio;
};

}  // namespace

std::unique_ptr<platform::WiFiLibrary> MakeRadioLibrary(const std::string& world_text,
                                                        std::function<std::uint32_t()> now) {
    json w;
    try {
        // The last two arguments make the parser throw on bad input and accept comments in the
        // world file.
        w = json::parse(world_text, nullptr, true, true);
    } catch (const json::exception& e) {
        throw WorldError(std::string("world file is not valid JSON: ") + e.what());
    }
    WorldObject world = WholeWorld(w);
    auto library = std::make_unique<OwningRadioLibrary>(std::move(now));
    LoadRadioWorld(world, library->radio);
    // Follows LoadRadioWorld, which resets the radio and creates the LANs of its networks.
    LoadBoxNetworkWorld(world, library->radio.Net());
    LoadFaultRules(world, library->faults);
    return library;
}

}  // namespace wiz::sim
