// The store in the layout of Windows 2000 and later: the system's card list,
// Netopia USB modems, and one settings key per interface identifier.
#include "base/text.h"
#include "netconfig_impl/machine_key.h"
#include "netconfig_impl/tcpip_keys.h"
#include "netconfig_impl/tipconf.h"

namespace wiz::netconfig {

using platform::RegAccess;

void TIPConf::EnumNDIDevice2K() {
    if (bPCI || bISA || bPCMCIA) {
        trace_.Send("Check Of PCI/ISA/PCMCIA");
        MachineKey cards;
        std::vector<std::string> names;
        if (cards.Open(keys::kNetworkCards, RegAccess::AllAccess)) names = cards.SubKeys();
        for (const std::string& name : names) {
            const std::string key = std::string(keys::kNetworkCards) + "\\" + name;
            trace_.Send("Check : " + key);
            TNDI_DEVICE entry;
            MachineValues card(trace_, key);
            if (card.Exists("Description")) {
                entry.Description = card.Text("Description");
                entry.Manufacturer.clear();
                entry.W2K.ProductName = card.Text("ProductName");
                entry.W2K.ServiceName = card.Text("ServiceName");
            }
            Devices.push_back(std::move(entry));
        }
    }
    if (bUSBNetopia) {
        trace_.Send("Check Of USBNetopia");
        MachineKey netopia;
        std::vector<std::string> names;
        if (netopia.Open(keys::kNetopiaDevices, RegAccess::Read)) names = netopia.SubKeys();
        if (names.empty()) trace_.Send("None sub key for System\\CurrentControlSet\\Enum\\SW_Netopia\\NET_NET");
        for (const std::string& name : names) {
            MachineValues device(trace_, std::string(keys::kNetopiaDevices) + "\\" + name, shell::TAccess::kRead);
            if (UpperCase(device.Text("class")) != "NET") continue;
            TNDI_DEVICE entry;
            entry.USBNetopia = true;
            const std::string driver = device.Text("Driver");
            entry.NetNum = AfterBackslash(driver);
            entry.Description = device.Text("DeviceDesc");
            entry.Manufacturer = device.Text("Mfg");
            trace_.Send("Driver Netopia : " + driver);
            MachineValues driver_class(trace_, std::string(keys::kDriverClass) + "\\" + driver, shell::TAccess::kRead);
            const std::string instance = driver_class.Text("NetCfgInstanceId");
            if (instance.empty()) {
                trace_.Send("None NetCfgInstanceId");
                continue;
            }
            entry.W2K.ServiceName = instance;
            trace_.Send("ServiceName Found !! : " + instance);
            Devices.push_back(std::move(entry));
        }
    }
}

void TIPConf::GetTCPIP_ConfigLan2K(TNDI_DEVICE& entry) {
    TIPConfig& c = entry.IPConfig;
    const std::string path = keys::Interface2K(entry.W2K.ServiceName);
    MachineKey key;
    if (!key.Open(path, RegAccess::AllAccess)) {
        trace_.Warning("Erreur lecture base de registre");
        c.IP = c.Mask = c.Gateway = TIPOctets::Zero();
        c.DHCP = false;
        return;
    }
    ReadAddressSettings(key, path, c);
    MachineValues values(trace_, path);
    if (!values.Exists("NameServer")) return;
    const std::string servers = values.Text("NameServer");
    if (servers.empty()) {
        c.DNSDyn = true;
        c.DNS1 = c.DNS2 = TIPOctets::Zero();
    } else {
        SplitNameServers(servers, ',', c);
    }
    c.HostName = values.Text("Hostname");
    c.Domain = values.Text("Domain");
}

bool TIPConf::SetTCPIP_ConfigLan2K(const TNDI_DEVICE& entry) {
    const TIPConfig& c = entry.IPConfig;
    const std::string path = keys::Interface2K(entry.W2K.ServiceName);
    MachineKey key;
    if (!key.Open(path, RegAccess::AllAccess)) {
        trace_.Warning("Erreur Ouverture base de registre");
        return false;
    }
    MachineValues values(trace_, path);
    // A write is made only while the ones before it were: a refused write
    // (the DHCP switch first) leaves the values after it as they were, and
    // the settings are not written.
    bool written = true;
    auto write = [&](const std::string& name, const shell::Variant& value) {
        written = written && values.Write(name, value);
    };
    auto write_multi = [&](const std::string& name, const std::string& text) {
        written = written && key.WriteMultiString(name, text);
    };
    if (c.DHCP) {
        trace_.Send("Set IP by DHCP");
        write("EnableDHCP", true);
        write_multi("IPAddress", "0.0.0.0");
        write_multi("SubNetMask", "0.0.0.0");
    } else {
        trace_.Send("Set Static IP");
        write("EnableDHCP", false);
        write_multi("IPAddress", IPToRegText(c.IP));
        write_multi("SubNetMask", IPToRegText(c.Mask));
    }
    write("NameServer", std::string());
    trace_.Send("Purge DNS = \"\"");
    trace_.Send("Set DNS by DHCP", c.DNSDyn);
    const std::string gateway = IPToRegText(c.Gateway);
    write_multi("Defaultgateway", gateway == "0.0.0.0" ? std::string() : gateway);
    write("Hostname", c.HostName);
    write("Domain", c.Domain);
    if (!c.DNSDyn) {
        const std::string servers = NameServerText(c, ',');
        write("NameServer", servers);
        trace_.Send("Write DNS", servers);
    }
    if (!written) trace_.Warning("Erreur écriture base de registre");
    return written;
}

}  // namespace wiz::netconfig
