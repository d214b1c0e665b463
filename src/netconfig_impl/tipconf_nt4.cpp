// The store in the layout of Windows NT4: the system's card list, each card's
// own TCP/IP key, the names shared by all cards, and the DHCP switch.
#include "base/text.h"
#include "netconfig_impl/machine_key.h"
#include "netconfig_impl/tcpip_keys.h"
#include "netconfig_impl/tipconf.h"

namespace wiz::netconfig {

using platform::RegAccess;

void TIPConf::EnumNDIDeviceNT4() {
    if (!(bPCI || bISA || bPCMCIA)) return;
    MachineKey cards;
    std::vector<std::string> names;
    if (cards.Open(keys::kNetworkCards, RegAccess::AllAccess)) names = cards.SubKeys();
    for (const std::string& name : names) {
        TNDI_DEVICE entry;
        MachineValues card(trace_, std::string(keys::kNetworkCards) + "\\" + name);
        if (card.Exists("Description")) {
            entry.Description = card.Text("Description");
            entry.Manufacturer = card.Text("Manufacturer");
            entry.NT4.Title = card.Text("Title");
            entry.NT4.ProductName = card.Text("ProductName");
            entry.NT4.ServiceName = card.Text("ServiceName");
        }
        Devices.push_back(std::move(entry));
    }
}

void TIPConf::GetTCPIP_ConfigLanNT4(TNDI_DEVICE& entry) {
    TIPConfig& c = entry.IPConfig;
    const std::string path = keys::CardTcpIpNT4(entry.NT4.ServiceName);
    MachineKey key;
    if (!key.Open(path, RegAccess::AllAccess)) {
        trace_.Warning("NT4 - Erreur OpenKey");
        c.IP = c.Mask = c.Gateway = TIPOctets::Zero();
        c.DHCP = false;
    } else {
        ReadAddressSettings(key, path, c);
    }
    MachineValues names(trace_, keys::kNamesNT4);
    c.HostName = names.Text("Hostname");
    c.Domain = names.Text("Domain");
    if (!names.Exists("NameServer")) {
        trace_.Send("NT4 - NameServer Key Not Found");
        c.DNSDyn = true;
        c.DNS1 = c.DNS2 = TIPOctets::Zero();
        return;
    }
    const std::string servers = Trim(names.Text("NameServer"));
    if (servers.empty()) {
        trace_.Send("NT4 - NameServer Value Empty");
        c.DNSDyn = true;
        c.DNS1 = c.DNS2 = TIPOctets::Zero();
        return;
    }
    SplitNameServers(servers, servers.find(',') != std::string::npos ? ',' : ' ', c);
}

bool TIPConf::SetTCPIP_ConfigLanNT4(const TNDI_DEVICE& entry) {
    const TIPConfig& c = entry.IPConfig;
    bool result = true;
    if (c.DHCP) {
        MachineKey detect;
        if (detect.Open(keys::kLegacyNetDetect, RegAccess::AllAccess)) {
            trace_.Send("LEGACY_NETDETECT : Write StatusFlag = 8");
            MachineValues values(trace_, keys::kLegacyNetDetect);
            values.Write("StatusFlags", std::int32_t{8});
            MachineKey control;
            control.Open(std::string(keys::kLegacyNetDetect) + "\\Control", RegAccess::AllAccess, true);
            values.Write("ActiveService", std::string("NetDetect"));
        } else {
            trace_.Warning("TCPIP_COnfig - Erreur ouverture registry LEGACY_NETDETECT");
        }
        MachineKey dhcp;
        if (dhcp.Open(keys::kDhcpService, RegAccess::AllAccess)) {
            MachineValues(trace_, keys::kDhcpService).Write("Start", std::int32_t{2});
            trace_.Send("DHCP Service = Automatic Mode");
        } else {
            trace_.Warning("TCPIP_COnfig - Erreur ouverture registry DHCP");
            result = false;
        }
    }
    const std::string path = keys::CardTcpIpNT4(entry.NT4.ServiceName);
    MachineKey key;
    if (!key.Open(path, RegAccess::AllAccess)) {
        trace_.Warning("TCPIP_COnfig - Erreur ouverture registry TCPIP");
        result = false;
    } else {
        MachineValues values(trace_, path);
        if (c.DHCP) {
            values.Write("EnableDHCP", std::int32_t{1});
            key.WriteMultiString("IPAddress", "0.0.0.0");
            key.WriteMultiString("SubNetMask", "0.0.0.0");
            trace_.Send("Purge IP Address");
        } else {
            values.Write("EnableDHCP", false);
            key.WriteMultiString("IPAddress", IPToRegText(c.IP));
            key.WriteMultiString("SubNetMask", IPToRegText(c.Mask));
        }
        const std::string gateway = IPToRegText(c.Gateway);
        key.WriteMultiString("Defaultgateway", gateway == "0.0.0.0" ? std::string() : gateway);
    }
    MachineValues names(trace_, keys::kNamesNT4);
    names.Write("Hostname", c.HostName);
    names.Write("Domain", c.Domain);
    if (c.DNSDyn) {
        names.Write("NameServer", std::string());
        trace_.Send("Purge DNS = \"\"");
    } else {
        const std::string servers = NameServerText(c, ' ');
        names.Write("NameServer", servers);
        trace_.Send("Write DNS", servers);
    }
    return result;
}

}  // namespace wiz::netconfig
