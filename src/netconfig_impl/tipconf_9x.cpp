// The store in the layout of Windows 95, 98 and Me: device trees under
// "enum" with their bindings, settings per TCP/IP binding ("NetTrans") and
// the names of the TCP/IP stack ("VxD\MSTCP"), all as texts.
#include <functional>

#include "base/text.h"
#include "netconfig_impl/machine_key.h"
#include "netconfig_impl/tcpip_keys.h"
#include "netconfig_impl/tipconf.h"

namespace wiz::netconfig {

using platform::RegAccess;

namespace {

std::vector<std::string> SubKeysOf(const std::string& path) {
    MachineKey key;
    if (!key.Open(path, RegAccess::Read)) return {};
    return key.SubKeys();
}

// The instance behind a binding ("MSTCP\0000"): the binding's number, then,
// when the binding's key names a driver, the driver's number ("NetTrans\0002"
// -> "0002"), else empty.
std::string BoundInstance(TraceChannel& trace, const std::string& binding, const char* bindings_key) {
    const std::string number = AfterBackslash(binding);
    MachineValues bound(trace, std::string(bindings_key) + "\\" + number);
    if (!bound.Exists("Driver")) return {};
    return AfterBackslash(bound.Text("Driver"));
}

}  // namespace

bool TIPConf::Read9xDevice(const std::string& key, TNDI_DEVICE& entry, bool needs_net_class) {
    MachineValues device(trace_, key);
    if (needs_net_class && !SameText(device.Text("class"), "NET")) return false;
    if (device.Exists("HardwareID")) entry.HardwareID = device.Text("HardwareID");
    entry.NetNum = AfterBackslash(device.Text("Driver"));
    entry.Description = device.Text("DeviceDesc");
    if (device.Exists("Mfg")) entry.Manufacturer = device.Text("Mfg");
    entry.Class = device.Text("Class");
    MachineKey bindings;
    if (!bindings.Open(key + "\\Bindings", RegAccess::Read)) return true;
    for (const std::string& binding : bindings.ValueNames()) {
        if (ContainsText(binding, "MSTCP")) entry.NetTransNum = BoundInstance(trace_, binding, keys::kBindingMstcp9x);
        else if (ContainsText(binding, "NETBEUI"))
            entry.NetBEUINum = BoundInstance(trace_, binding, keys::kBindingNetbeui9x);
    }
    return true;
}

void TIPConf::EnumNDIDevice9x() {
    // Every device key two levels below `root` (vendor, instance).
    auto two_levels = [](const char* root, const std::function<void(const std::string&)>& each,
                         const std::function<void()>& no_vendor, const std::function<void()>& no_instance) {
        std::vector<std::string> vendors = SubKeysOf(root);
        if (vendors.empty() && no_vendor) no_vendor();
        for (const std::string& vendor : vendors) {
            const std::string vendor_key = std::string(root) + "\\" + vendor;
            std::vector<std::string> instances = SubKeysOf(vendor_key);
            if (instances.empty() && no_instance) no_instance();
            for (const std::string& instance : instances) each(vendor_key + "\\" + instance);
        }
    };
    if (bPCI) {
        trace_.Send("Check for PCI Device");
        two_levels(
            keys::kEnumPci9x,
            [&](const std::string& key) {
                TNDI_DEVICE entry;
                entry.PCI = true;
                if (!Read9xDevice(key, entry, true)) return;
                trace_.Send("Found PCI device " + entry.Description + ", NETNum = " + entry.NetNum);
                Devices.push_back(std::move(entry));
            },
            nullptr, nullptr);
    }
    if (bUSBNetopia) {
        trace_.Send("Check for Netopia USB Device");
        two_levels(
            keys::kEnumNetopia9x,
            [&](const std::string& key) {
                TNDI_DEVICE entry;
                entry.USBNetopia = true;
                if (!Read9xDevice(key, entry, true)) return;
                Devices.push_back(std::move(entry));
            },
            [&] { trace_.Send("None Netopia USB Device"); },
            [&] { trace_.Send("None Sub Key for ListUSBDeviceData"); });
    }
    if (bUSBST530) {
        for (const std::string& name : SubKeysOf(keys::kEnumSt5309x)) {
            const std::string key = std::string(keys::kEnumSt5309x) + "\\" + name;
            if (!SameText(MachineValues(trace_, key).Text("CRGuid"), keys::kSt530Guid)) {
                trace_.Send("Device : pas un ST530!");
                continue;
            }
            trace_.Send("Device : C un ST530!");
            TNDI_DEVICE entry;
            entry.USBST530 = true;
            Read9xDevice(key, entry, false);
            trace_.Send("Found USB device " + entry.Description);
            trace_.Send("NetTrans ID = " + entry.NetTransNum);
            trace_.Send("NetBeui ID = " + entry.NetBEUINum);
            Devices.push_back(std::move(entry));
        }
    }
    if (bUSB) {
        trace_.Send("Check for USB Device Standard");
        two_levels(
            keys::kEnumUsb9x,
            [&](const std::string& key) {
                TNDI_DEVICE entry;
                entry.USB = true;
                if (!Read9xDevice(key, entry, true)) return;
                trace_.Send("Found USB device " + entry.Description + ", NETNum = " + entry.NetNum +
                            ", Read in registry :" + key);
                Devices.push_back(std::move(entry));
            },
            nullptr, nullptr);
    }
    if (bLogic) {
        for (const std::string& name : SubKeysOf(keys::kEnumRootNet9x)) {
            TNDI_DEVICE entry;
            entry.Virtual = true;
            if (Read9xDevice(std::string(keys::kEnumRootNet9x) + "\\" + name, entry, true))
                Devices.push_back(std::move(entry));
        }
    }
}

void TIPConf::GetTCPIP_ConfigLan9x(TNDI_DEVICE& entry) {
    TIPConfig& c = entry.IPConfig;
    MachineValues settings(trace_, keys::NetTrans9x(entry.NetTransNum));
    c.IP = ParseIP(settings.Text("IPAddress"));
    c.DHCP = c.IP == TIPOctets::Zero();
    c.Mask = ParseIP(settings.Text("IPMask"));
    c.Gateway = settings.Exists("DefaultGateway") ? ParseIP(settings.Text("Defaultgateway")) : TIPOctets::Zero();
    settings.Write("NodeType", std::string("1"));

    MachineValues names(trace_, keys::kNames9x);
    if (names.Exists("EnableDNS")) {
        if (names.Text("EnableDNS") != "1") {
            c.DNSDyn = true;
            c.DNS1 = c.DNS2 = TIPOctets::Zero();
        } else if (names.Exists("NameServer")) {
            SplitNameServers(names.Text("NameServer"), ',', c);
        } else {
            c.DNSDyn = true;
            c.DNS1 = c.DNS2 = TIPOctets::Zero();
        }
    } else {
        trace_.Send("Key Not exists ! => DNS Set to 0.0.0.0 and DNSDyn=false");
        c.DNSDyn = false;
        c.DNS1 = c.DNS2 = TIPOctets::Zero();
    }
    if (names.Exists("Domain")) c.Domain = names.Text("Domain");
    if (names.Exists("Hostname")) c.HostName = names.Text("Hostname");
    if (names.Exists("LMHostFile")) c.LMHostFile = names.Text("LMHostFile");
}

bool TIPConf::SetTCPIP_ConfigLan9x(const TNDI_DEVICE& entry) {
    const TIPConfig& c = entry.IPConfig;
    MachineValues settings(trace_, keys::NetTrans9x(entry.NetTransNum));
    if (c.DHCP) {
        settings.Write("IPAddress", std::string("0.0.0.0"));
        settings.Write("IPMask", std::string("0.0.0.0"));
    } else {
        settings.Write("IPAddress", IPToRegText(c.IP));
        settings.Write("IPMask", IPToRegText(c.Mask));
    }
    const std::string gateway = Trim(IPToRegText(c.Gateway));
    if (!gateway.empty() && gateway != "0.0.0.0" && gateway != "...") settings.Write("Defaultgateway", gateway);
    else if (settings.Exists("Defaultgateway")) settings.Delete("Defaultgateway");
    settings.Write("NodeType", std::string("1"));

    MachineValues names(trace_, keys::kNames9x);
    if (c.DNSDyn) {
        names.Write("EnableDNS", std::string("0"));
        names.Write("NameServer", std::string());
    } else {
        names.Write("EnableDNS", std::string("1"));
        const std::string servers = NameServerText(c, ',');
        if (!servers.empty()) names.Write("NameServer", servers);
        else if (names.Exists("NameServer")) names.Delete("NameServer");
    }
    auto write_or_delete = [&names](const char* name, const std::string& value) {
        if (!value.empty()) names.Write(name, value);
        else if (names.Exists(name)) names.Delete(name);
    };
    write_or_delete("Domain", c.Domain);
    write_or_delete("Hostname", c.HostName);
    write_or_delete("LMHostFile", c.LMHostFile);
    return true;
}

}  // namespace wiz::netconfig
