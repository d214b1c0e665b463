#include "sim/sim_ethernet_world.h"

#include <cstdio>

#include "base/text.h"
#include "sim/sim_network_world.h"
#include "sim/sim_radio.h"
#include "sim/world_reader.h"

namespace wiz::sim {

namespace {

constexpr char kCardDescription[] = "Realtek RTL8139 Family PCI Fast Ethernet NIC";
constexpr char kUsbDescription[] = "Remote NDIS Based Device";
// The most bytes of a hardware address (MAX_ADAPTER_ADDRESS_LENGTH).
constexpr std::size_t kMaxMacBytes = 8;
constexpr std::size_t kMaxNameServers = 2;

std::string Address(const WorldObject& f, const char* key) {
    std::string a = f.Text(key, "0.0.0.0");
    if (!IsDottedNumbers(a, 4)) throw WorldError(f.Key(key) + " must be a dotted IPv4 address: " + a);
    return a;
}

std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "00:0C:29:4A:11:B2" or "00-0C-29-4A-11-B2": 1 to 8 bytes of two hex digits.
std::vector<std::uint8_t> ReadMac(const WorldObject& f, const std::string& fallback) {
    std::string text = f.Text("mac", fallback);
    std::vector<std::uint8_t> bytes;
    bool ok = !text.empty() && (text.size() + 1) % 3 == 0 && (text.size() + 1) / 3 <= kMaxMacBytes;
    for (std::size_t i = 0; ok && i < text.size(); i += 3) {
        int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        ok = high >= 0 && low >= 0 && (i + 2 == text.size() || text[i + 2] == ':' || text[i + 2] == '-');
        if (ok) bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    if (!ok) throw WorldError(f.Key("mac") + " must be 1 to 8 bytes of two hex digits joined by \":\": " + text);
    return bytes;
}

// bus\device\instance, none of them empty.
bool IsInstanceId(const std::string& id) {
    std::size_t first = id.find('\\');
    if (first == std::string::npos || first == 0) return false;
    std::size_t second = id.find('\\', first + 1);
    return second != std::string::npos && second > first + 1 && second + 1 < id.size() &&
           id.find('\\', second + 1) == std::string::npos;
}

std::string DefaultInstanceId(bool usb, bool nine_x, std::size_t index) {
    if (usb)
        return nine_x ? "USB\\VID_0525&PID_A4A2\\" + Hex(static_cast<unsigned>(index + 1), 8)
                      : "USB\\VID_0525&PID_A4A2\\5&2C9C1F9D&0&" + std::to_string(index + 1);
    return nine_x ? "PCI\\VEN_10EC&DEV_8139&SUBSYS_813910EC&REV_10\\BUS_00&DEV_" +
                        Hex(static_cast<unsigned>(9 + index), 2) + "&FUNC_00"
                  : "PCI\\VEN_10EC&DEV_8139&SUBSYS_813910EC&REV_10\\3&61AAA01&0&" +
                        Hex(static_cast<unsigned>(0x48 + 8 * index), 2);
}

std::string DefaultGuid(std::size_t index) {
    char text[48];
    std::snprintf(text, sizeof text, "{4D1A5E60-3C2B-4F7A-8E91-%012X}", static_cast<unsigned>(index + 1));
    return text;
}

// The wired LAN an adapter's "lan" names: "box" or one of ethernet.lans.
std::string LanName(const WorldObject& f, const std::vector<std::string>& lans) {
    std::string name = f.Text("lan", "box");
    if (name == "box") return kBoxWiredLan;
    for (const std::string& l : lans)
        if (l == name) return kWiredLanPrefix + name;
    throw WorldError(f.Key("lan") + " names no LAN of ethernet.lans (nor \"box\"): " + name);
}

}  // namespace

WorldWiredSettings LoadEthernetWorld(const WorldObject& world, const platform::OsVersion& os,
                                     SimEthernet& ethernet) {
    ethernet.Reset();
    WorldWiredSettings out;
    if (!world.Has("ethernet")) return out;
    WorldObject e = world.Object("ethernet", {"hostname", "box_lan", "lans", "adapters"});
    ethernet.hostname = e.Text("hostname", ethernet.hostname);
    if (ethernet.hostname.empty() || ethernet.hostname.size() > 63)
        throw WorldError(e.Key("hostname") + " must be 1 to 63 characters");

    WorldObject box = e.Object("box_lan", {"subnet", "dhcp"});
    Lan* box_lan = ethernet.AddLan(kBoxWiredLan, ReadSubnet(box, kDefaultSubnet), true);
    if (!box_lan) throw WorldError(e.Key("box_lan") + ": a network is already named " + kBoxWiredLan);
    ReadDhcpServer(box, &box_lan->dhcp);

    std::vector<std::string> lan_names;
    for (const WorldEntry& item : e.Items("lans")) {
        WorldObject l(*item.value, item.path, {"name", "subnet", "dhcp"});
        std::string name = l.RequiredText("name");
        if (name.empty() || name == "box") throw WorldError(l.Key("name") + " must be a name other than \"box\"");
        Lan* lan = ethernet.AddLan(kWiredLanPrefix + name, ReadSubnet(l, kDefaultSubnet), false);
        if (!lan) throw WorldError("ethernet.lans: two LANs named " + name);
        ReadDhcpServer(l, &lan->dhcp);
        lan_names.push_back(name);
    }

    bool nine_x = os.platform != platform::OsPlatform::WindowsNT;
    const std::vector<WorldEntry> items = e.Items("adapters");
    for (std::size_t i = 0; i < items.size(); ++i) {
        WorldObject f(*items[i].value, items[i].path,
                      {"description", "guid", "mac", "type", "usb", "instance_id", "driver", "manufacturer",
                       "driver_date", "lan", "link", "dhcp", "address", "mask", "gateway", "dns", "domain",
                       "restart_ms", "physical"});
        WiredAdapter a;
        a.usb = f.Bool("usb", false);
        // Windows numbers a second device of one kind: "... #2".
        std::string kind = a.usb ? kUsbDescription : kCardDescription;
        std::string fallback = kind;
        for (int k = 2; ethernet.Find(fallback); ++k) fallback = kind + " #" + std::to_string(k);
        a.description = f.Text("description", fallback);
        if (a.description.empty()) throw WorldError(f.Key("description") + " is empty");
        a.guid = f.Text("guid", DefaultGuid(i));
        if (a.guid.size() < 3 || a.guid.front() != '{' || a.guid.back() != '}')
            throw WorldError(f.Key("guid") + " must be an identifier in braces: " + a.guid);
        a.mac = ReadMac(f, a.usb ? "00:1E:69:3F:7C:05" : "00:0C:29:4A:11:" + Hex(static_cast<unsigned>((0xB2 + i) & 0xFF), 2));
        a.type = static_cast<std::uint32_t>(f.Number("type", a.type, 1, kWorldMaxUint32));
        a.instance_id = f.Text("instance_id", DefaultInstanceId(a.usb, nine_x, i));
        if (!IsInstanceId(a.instance_id))
            throw WorldError(f.Key("instance_id") + " must be bus\\device\\instance: " + a.instance_id);
        a.driver = f.Text("driver", a.usb ? "usb8023" : "RTL8139");
        if (a.driver.empty()) throw WorldError(f.Key("driver") + " is empty");
        a.manufacturer = f.Text("manufacturer", a.usb ? "Microsoft" : "Realtek");
        a.driver_date = f.Text("driver_date", "");
        a.lan = LanName(f, lan_names);
        a.link = f.Bool("link", true);
        a.physical = f.Bool("physical", true);
        a.restart_ms = static_cast<std::uint32_t>(f.Number("restart_ms", a.restart_ms, 0, kWorldMaxMs));
        for (const WiredAdapter& other : ethernet.adapters) {
            if (SameText(other.description, a.description))
                throw WorldError("ethernet.adapters: two adapters described as " + a.description);
            if (SameText(other.guid, a.guid)) throw WorldError("ethernet.adapters: two adapters with guid " + a.guid);
            if (SameText(other.instance_id, a.instance_id))
                throw WorldError("ethernet.adapters: two adapters with instance_id " + a.instance_id);
        }

        TcpipSettings s;
        s.dhcp = f.Bool("dhcp", true);
        s.fixed.address = Address(f, "address");
        s.fixed.mask = Address(f, "mask");
        s.fixed.gateway = Address(f, "gateway");
        s.dns = f.Texts("dns");
        if (s.dns.size() > kMaxNameServers) throw WorldError(f.Key("dns") + " holds more than two name servers");
        for (const std::string& d : s.dns)
            if (!IsDottedNumbers(d, 4)) throw WorldError(f.Key("dns") + " must hold dotted IPv4 addresses: " + d);
        s.domain = f.Text("domain", "");
        ethernet.adapters.push_back(std::move(a));
        ethernet.StartWith(ethernet.adapters.back(), s);
        out.settings.push_back(s);
    }
    return out;
}

}  // namespace wiz::sim
