#include "netconfig_impl/tipconf.h"

#include "platform/pc.h"

namespace wiz::netconfig {

TcpIpFamily RunningTcpIpFamily() {
    platform::OsVersion v = ThePc().os->Version();
    if (v.platform != platform::OsPlatform::WindowsNT) return TcpIpFamily::Win9x;
    return v.major >= 5 ? TcpIpFamily::W2000 : TcpIpFamily::NT4;
}

bool TIPConf::EnumNDIDevice() {
    TraceScope scope(trace_, "TIPConf - EnumNDIDevice");
    switch (RunningTcpIpFamily()) {
        case TcpIpFamily::W2000: EnumNDIDevice2K(); break;
        case TcpIpFamily::NT4: EnumNDIDeviceNT4(); break;
        case TcpIpFamily::Win9x: EnumNDIDevice9x(); break;
    }
    return true;
}

void TIPConf::GetTCPIP_ConfigLan(TNDI_DEVICE& entry) {
    TraceScope scope(trace_, "TIPConf - GetTCPIP_ConfigLan");
    switch (RunningTcpIpFamily()) {
        case TcpIpFamily::W2000: GetTCPIP_ConfigLan2K(entry); break;
        case TcpIpFamily::NT4: GetTCPIP_ConfigLanNT4(entry); break;
        case TcpIpFamily::Win9x: GetTCPIP_ConfigLan9x(entry); break;
    }
}

bool TIPConf::SetTCPIP_ConfigLan(std::size_t index) {
    TraceScope scope(trace_, "TIPConf - SetTCPIP_ConfigLan");
    if (index >= Devices.size()) {
        trace_.Warning("No entry at index " + std::to_string(index));
        return false;
    }
    bool result = false;
    switch (RunningTcpIpFamily()) {
        case TcpIpFamily::W2000: result = SetTCPIP_ConfigLan2K(Devices[index]); break;
        case TcpIpFamily::NT4: result = SetTCPIP_ConfigLanNT4(Devices[index]); break;
        case TcpIpFamily::Win9x: result = SetTCPIP_ConfigLan9x(Devices[index]); break;
    }
    trace_.Send("SetTCPIP_ConfigLan", result);
    return result;
}

void TIPConf::ReadAddressSettings(MachineKey& key, const std::string& path, TIPConfig& c) {
    // A multi-string address: missing, unreadable or empty reads "0.0.0.0".
    auto address = [this, &key](const std::string& name) {
        std::string text = key.ReadMultiString(name, trace_).value_or("");
        return text.empty() ? std::string("0.0.0.0") : text;
    };
    MachineValues values(trace_, path);
    if (values.Flag("EnableDHCP")) {
        c.DHCP = true;
        c.IP = c.Mask = TIPOctets::Zero();
    } else {
        c.DHCP = false;
        c.IP = ParseIP(address("IPAddress"));
        c.Mask = ParseIP(address("SubNetMask"));
    }
    c.Gateway = ParseIP(address("defaultgateway"));
}

void TIPConf::SplitNameServers(const std::string& text, char separator, TIPConfig& config) {
    std::vector<std::string> servers;
    for (std::string& part : BreakString(text, separator))
        if (!part.empty()) servers.push_back(std::move(part));
    config.DNSDyn = servers.empty();
    config.DNS1 = servers.empty() ? TIPOctets::Zero() : ParseIP(servers[0]);
    config.DNS2 = servers.size() < 2 ? TIPOctets::Zero() : ParseIP(servers[1]);
}

std::string TIPConf::NameServerText(const TIPConfig& config, char separator) {
    if (config.DNS1.part[0] == "0") return {};
    std::string text = IPToRegText(config.DNS1);
    if (config.DNS2.part[0] != "0") text += separator + IPToRegText(config.DNS2);
    return text;
}

}  // namespace wiz::netconfig
