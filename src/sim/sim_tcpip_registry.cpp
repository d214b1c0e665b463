/*
 * Writes the TCP/IP settings of the simulated Ethernet adapters into the simulated registry in the
 * layout of a Windows family, and reads them back. LayoutOf picks one of three layouts, and the
 * key helpers build paths that the writer and the reader share, so both follow a change made
 * there. Writing goes through Put, so values seeded earlier win over the generated ones. Adapters
 * and settings are paired by index. Name servers and domain are read per adapter in the Windows
 * 2000 layout, but from one place for the whole PC in the other two.
 */
#include "sim/sim_tcpip_registry.h"

#include "base/text.h"
#include "sim/sim_ip_helper.h"
#include "sim/sim_radio.h"

namespace wiz::sim {

using platform::RegType;
using platform::RegValue;

namespace {

// Stands for "no address" in what is written and what is read; in the 9x layout it also marks an
// adapter as using DHCP.
constexpr char kNone[] = "0.0.0.0";
constexpr char kHklm[] = "HKEY_LOCAL_MACHINE\\";
constexpr char kCardList[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\";
constexpr char kTcpipParameters[] = "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters";
constexpr char kServices[] = "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\";
constexpr char kMstcpBindings[] = "HKEY_LOCAL_MACHINE\\Enum\\Network\\MSTCP\\";
constexpr char kClass9x[] = "HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\Class\\";
constexpr char kVxdMstcp[] = "HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\VxD\\MSTCP";

// Writes a value unless one of that name is there.
void Put(SimRegistry& registry, const std::string& key, const std::string& name, const RegValue& value) {
    RegValue present;
    if (!registry.Get(key, name, &present)) registry.Seed(key, name, value);
}

// A key with no values of its own, unless it exists.
void MakeKey(SimRegistry& registry, const std::string& key) {
    if (!registry.KeyExists(key)) registry.Seed(key, "", RegValue{});
}

std::string Usable(const std::string& address) { return address == kNone ? std::string() : address; }

std::string JoinDns(const std::vector<std::string>& dns, const char* separator) {
    std::string text;
    for (const std::string& d : dns) text += (text.empty() ? "" : separator) + d;
    return text;
}

// The first adapter with static name servers, whose names a family keeps for
// the whole PC (NT4, 95 to Me).
const TcpipSettings* GlobalNames(const std::vector<TcpipSettings>& settings) {
    for (const TcpipSettings& s : settings)
        if (!s.dns.empty()) return &s;
    // Without any name servers the first adapter still supplies the domain. The result is null
    // only when there are no settings, which the callers have to test.
    return settings.empty() ? nullptr : &settings.front();
}

// --- Reading -------------------------------------------------------------

bool Value(const SimRegistry& registry, const std::string& key, const std::string& name, RegValue* value) {
    return registry.Get(key, name, value);
}

// A text value (or the first string of a multi-string).
std::string Text(const SimRegistry& registry, const std::string& key, const std::string& name) {
    RegValue v;
    if (!Value(registry, key, name, &v)) return {};
    if (v.type == RegType::MultiString) return v.strings.empty() ? std::string() : v.strings.front();
    if (v.type == RegType::String || v.type == RegType::ExpandString) return v.text;
    // A value of another type, such as a DWORD, reads like a missing one.
    return {};
}

// An address value, "0.0.0.0" when it holds none.
std::string Address(const SimRegistry& registry, const std::string& key, const std::string& name) {
    std::string text = Trim(Text(registry, key, name));
    return IsDottedNumbers(text, 4) ? text : kNone;
}

// A DWORD is on when it is not 0, other values when their text is "1" after trimming. A missing
// value is off, so an NT key without EnableDHCP reads as a fixed address.
bool Flag(const SimRegistry& registry, const std::string& key, const std::string& name) {
    RegValue v;
    if (!Value(registry, key, name, &v)) return false;
    if (v.type == RegType::DWord) return v.dword != 0;
    return Trim(v.text) == "1";
}

// Name servers separated by commas or spaces; at most two are kept.
std::vector<std::string> NameServers(const std::string& text) {
    std::vector<std::string> out;
    std::string part;
    auto flush = [&] {
        if (IsDottedNumbers(part, 4) && out.size() < 2) out.push_back(part);
        part.clear();
    };
    for (char c : text) {
        if (c == ',' || c == ' ')
            flush();
        else
            part += c;
    }
    // The last part has no separator after it and would be lost without this call.
    flush();
    return out;
}

// What EnableDHCP/IPAddress/SubnetMask/DefaultGateway say in an NT key.
bool ReadNtSettings(const SimRegistry& registry, const std::string& key, TcpipSettings* s) {
    if (!registry.KeyExists(key)) return false;
    s->dhcp = Flag(registry, key, "EnableDHCP");
    // With DHCP on, `fixed` keeps its defaults and any addresses left in the key are ignored.
    if (!s->dhcp) {
        s->fixed.address = Address(registry, key, "IPAddress");
        s->fixed.mask = Address(registry, key, "SubnetMask");
        s->fixed.gateway = Address(registry, key, "DefaultGateway");
    }
    return true;
}

// The text after the first "\" of a value ("Net\0001" -> "0001").
std::string AfterBackslash(const std::string& text) {
    std::size_t slash = text.find('\\');
    // Text without a backslash gives an empty string, which the 9x reader takes as a broken link.
    return slash == std::string::npos ? std::string() : text.substr(slash + 1);
}

}  // namespace

TcpipLayout LayoutOf(const platform::OsVersion& os) {
    // The platform has to be tested before the version, because Windows 95 to Me share major
    // version 4 with NT4.
    if (os.platform != platform::OsPlatform::WindowsNT) return TcpipLayout::Win9x;
    // Later NT versions use this layout too: XP, which is 5.1, gives Win2000.
    return os.major >= 5 ? TcpipLayout::Win2000 : TcpipLayout::Nt4;
}

// Card keys count from 1, so index 0 becomes "NetworkCards\1".
std::string CardListKey(std::size_t index) { return kCardList + std::to_string(index + 1); }

std::string InterfaceKey(const WiredAdapter& adapter) {
    return std::string(kTcpipParameters) + "\\Interfaces\\" + adapter.guid;
}

// The number is the adapter's place among all adapters, not among those of its driver: drivers
// "abc" and "xyz" at indexes 0 and 1 give "abc1" and "xyz2".
std::string Nt4ServiceName(const WiredAdapter& adapter, std::size_t index) {
    return adapter.driver + std::to_string(index + 1);
}

std::string Nt4SettingsKey(const std::string& service) { return kServices + service + "\\Parameters\\Tcpip"; }

std::string NineXDeviceKey(const WiredAdapter& adapter) {
    return std::string(kHklm) + "Enum\\" + adapter.instance_id;
}

std::string NetTransKey(const std::string& number) { return std::string(kClass9x) + "NetTrans\\" + number; }

void WriteTcpipStore(SimRegistry& registry, TcpipLayout layout, const SimEthernet& ethernet,
                     const std::vector<TcpipSettings>& settings) {
    const TcpipSettings* names = GlobalNames(settings);
    // Stops at the shorter of the two lists, so an adapter without settings gets no keys.
    for (std::size_t i = 0; i < ethernet.adapters.size() && i < settings.size(); ++i) {
        const WiredAdapter& a = ethernet.adapters[i];
        const TcpipSettings& s = settings[i];
        // Empty under DHCP as well, so a fixed gateway left in the settings is not written.
        std::string gateway = s.dhcp ? std::string() : Usable(s.fixed.gateway);
        switch (layout) {
            case TcpipLayout::Win2000: {
                std::string card = CardListKey(i);
                Put(registry, card, "Description", RegValue::String(a.description));
                Put(registry, card, "ProductName", RegValue::String(a.driver));
                // The GUID links the card to its settings: it is also the last part of
                // InterfaceKey.
                Put(registry, card, "ServiceName", RegValue::String(a.guid));
                std::string key = InterfaceKey(a);
                Put(registry, key, "EnableDHCP", RegValue::DWord(s.dhcp ? 1 : 0));
                Put(registry, key, "IPAddress", RegValue::Multi({s.dhcp ? kNone : s.fixed.address}));
                Put(registry, key, "SubnetMask", RegValue::Multi({s.dhcp ? kNone : s.fixed.mask}));
                Put(registry, key, "DefaultGateway",
                    RegValue::Multi(gateway.empty() ? std::vector<std::string>{} : std::vector<std::string>{gateway}));
                Put(registry, key, "NameServer", RegValue::String(JoinDns(s.dns, ",")));
                Put(registry, key, "Domain", RegValue::String(s.domain));
                Put(registry, key, "Hostname", RegValue::String(ethernet.hostname));
                break;
            }
            case TcpipLayout::Nt4: {
                std::string card = CardListKey(i);
                // The same name goes into the card's ServiceName and into the path of the settings
                // key; the reader gets from one to the other through it.
                std::string service = Nt4ServiceName(a, i);
                Put(registry, card, "Description", RegValue::String(a.description));
                Put(registry, card, "Manufacturer", RegValue::String(a.manufacturer));
                Put(registry, card, "Title", RegValue::String("[" + std::to_string(i + 1) + "] " + a.description));
                Put(registry, card, "ProductName", RegValue::String(a.driver));
                Put(registry, card, "ServiceName", RegValue::String(service));
                std::string key = Nt4SettingsKey(service);
                Put(registry, key, "EnableDHCP", RegValue::DWord(s.dhcp ? 1 : 0));
                Put(registry, key, "IPAddress", RegValue::Multi({s.dhcp ? kNone : s.fixed.address}));
                Put(registry, key, "SubnetMask", RegValue::Multi({s.dhcp ? kNone : s.fixed.mask}));
                Put(registry, key, "DefaultGateway",
                    RegValue::Multi(gateway.empty() ? std::vector<std::string>{} : std::vector<std::string>{gateway}));
                break;
            }
            // The settings hang on a chain of keys that carry the same number. For "0001" the
            // device has a binding "MSTCP\0001", the key of that binding has the Driver
            // "NetTrans\0001", and that class key holds the addresses. ReadTcpipSettings follows
            // these links, so they have to stay in step.
            case TcpipLayout::Win9x: {
                std::string number = NetNumber(i);
                std::string device = NineXDeviceKey(a);
                std::size_t slash = a.instance_id.rfind('\\');
                Put(registry, device, "Class", RegValue::String("Net"));
                // Drops the last part of the instance id: "PCI\CARD\00" gives "PCI\CARD". An id
                // without a backslash is kept whole, since substr then runs to the end.
                Put(registry, device, "HardwareID", RegValue::String(a.instance_id.substr(0, slash)));
                Put(registry, device, "Driver", RegValue::String("Net\\" + number));
                Put(registry, device, "DeviceDesc", RegValue::String(a.description));
                Put(registry, device, "Mfg", RegValue::String(a.manufacturer));
                // The link is in the value's name and its data is empty, which is why the reader
                // lists value names here.
                Put(registry, device + "\\Bindings", "MSTCP\\" + number, RegValue::String(""));
                std::string binding = kMstcpBindings + number;
                Put(registry, binding, "Class", RegValue::String("NetTrans"));
                Put(registry, binding, "DeviceDesc", RegValue::String("TCP/IP"));
                Put(registry, binding, "Driver", RegValue::String("NetTrans\\" + number));
                Put(registry, std::string(kClass9x) + "Net\\" + number, "DriverDesc", RegValue::String(a.description));
                std::string key = NetTransKey(number);
                Put(registry, key, "DriverDesc", RegValue::String("TCP/IP"));
                Put(registry, key, "IPAddress", RegValue::String(s.dhcp ? kNone : s.fixed.address));
                Put(registry, key, "IPMask", RegValue::String(s.dhcp ? kNone : s.fixed.mask));
                // Here a missing gateway means no value at all, unlike the empty multi-string of
                // the NT layouts.
                if (!gateway.empty()) Put(registry, key, "DefaultGateway", RegValue::String(gateway));
                break;
            }
        }
    }
    // The names the whole PC shares.
    std::string domain = names ? names->domain : std::string();
    switch (layout) {
        case TcpipLayout::Win2000:
            if (ethernet.adapters.empty()) break;
            // ReadTcpipSettings does not use these two values in this layout; it takes the domain
            // from the interface key.
            Put(registry, kTcpipParameters, "Hostname", RegValue::String(ethernet.hostname));
            Put(registry, kTcpipParameters, "Domain", RegValue::String(domain));
            break;
        case TcpipLayout::Nt4:
            if (ethernet.adapters.empty()) break;
            Put(registry, kTcpipParameters, "Hostname", RegValue::String(ethernet.hostname));
            Put(registry, kTcpipParameters, "Domain", RegValue::String(domain));
            // Separated by spaces here and by commas in the other layouts; NameServers accepts
            // both.
            Put(registry, kTcpipParameters, "NameServer", RegValue::String(names ? JoinDns(names->dns, " ") : ""));
            // The DHCP client service and the network detection entry the
            // switch to DHCP writes to.
            Put(registry, std::string(kServices) + "DHCP", "Start", RegValue::DWord(2));
            MakeKey(registry, std::string(kHklm) + "SYSTEM\\CurrentControlSet\\Enum\\Root\\LEGACY_NETDETECT\\0000");
            break;
        case TcpipLayout::Win9x:
            if (ethernet.adapters.empty()) break;
            // A text, not a DWORD. The reader ignores NameServer unless this is "1".
            Put(registry, kVxdMstcp, "EnableDNS", RegValue::String(names && !names->dns.empty() ? "1" : "0"));
            if (names && !names->dns.empty()) Put(registry, kVxdMstcp, "NameServer", RegValue::String(JoinDns(names->dns, ",")));
            Put(registry, kVxdMstcp, "Hostname", RegValue::String(ethernet.hostname));
            if (!domain.empty()) Put(registry, kVxdMstcp, "Domain", RegValue::String(domain));
            break;
    }
}

// Collects the settings in a local copy and hands them over at the end, so `*settings` is
// unchanged on false. It returns false for an index past the adapters or when a key or link on the
// way to the settings is missing.
bool ReadTcpipSettings(const SimRegistry& registry, TcpipLayout layout, const SimEthernet& ethernet, std::size_t index,
                       TcpipSettings* settings) {
    if (index >= ethernet.adapters.size()) return false;
    const WiredAdapter& a = ethernet.adapters[index];
    TcpipSettings s;
    switch (layout) {
        case TcpipLayout::Win2000: {
            std::string key = InterfaceKey(a);
            if (!ReadNtSettings(registry, key, &s)) return false;
            s.dns = NameServers(Text(registry, key, "NameServer"));
            s.domain = Text(registry, key, "Domain");
            break;
        }
        case TcpipLayout::Nt4: {
            // Follows the ServiceName in the registry instead of rebuilding it with
            // Nt4ServiceName, so a card seeded with a service name of its own is read from that
            // service's key.
            std::string service = Trim(Text(registry, CardListKey(index), "ServiceName"));
            if (service.empty() || !ReadNtSettings(registry, Nt4SettingsKey(service), &s)) return false;
            // These are shared by the PC, so an adapter written without name servers reads back
            // those of the adapter GlobalNames chose.
            s.dns = NameServers(Text(registry, kTcpipParameters, "NameServer"));
            s.domain = Text(registry, kTcpipParameters, "Domain");
            break;
        }
        case TcpipLayout::Win9x: {
            // Device -> its MSTCP binding -> the binding's NetTrans settings.
            std::string device = NineXDeviceKey(a);
            std::string number;
            // Takes the first binding to MSTCP, in any letter case, and skips bindings to other
            // names.
            for (const std::string& name : registry.ValueNames(device + "\\Bindings"))
                if (number.empty() && StartsWith(UpperCase(name), "MSTCP\\")) number = AfterBackslash(name);
            if (number.empty()) return false;
            std::string trans = AfterBackslash(Text(registry, kMstcpBindings + number, "Driver"));
            std::string key = NetTransKey(trans);
            // An empty `trans` has to be refused by itself, because the key would then be the
            // NetTrans parent, which may well exist.
            if (trans.empty() || !registry.KeyExists(key)) return false;
            s.fixed.address = Address(registry, key, "IPAddress");
            // A missing or malformed address therefore reads as DHCP too.
            s.dhcp = s.fixed.address == kNone;
            if (s.dhcp) {
                s.fixed = IpSettings{};
            } else {
                s.fixed.mask = Address(registry, key, "IPMask");
                s.fixed.gateway = Address(registry, key, "DefaultGateway");
            }
            if (Trim(Text(registry, kVxdMstcp, "EnableDNS")) == "1")
                s.dns = NameServers(Text(registry, kVxdMstcp, "NameServer"));
            s.domain = Text(registry, kVxdMstcp, "Domain");
            break;
        }
    }
    *settings = s;
    return true;
}

}  // namespace wiz::sim
