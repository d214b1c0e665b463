#pragma once
// Where each Windows family keeps its network cards and their TCP/IP
// settings, under HKEY_LOCAL_MACHINE.
#include <string>

namespace wiz::netconfig::keys {

// 2000 and NT4: the system's list of network cards, one numbered subkey each.
inline constexpr const char* kNetworkCards = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards";
// 2000: Netopia USB modems and their drivers' class keys.
inline constexpr const char* kNetopiaDevices = "SYSTEM\\CurrentControlSet\\Enum\\SW_NETOPIA\\NET_NET";
inline constexpr const char* kDriverClass = "SYSTEM\\CurrentControlSet\\Control\\Class";
// 2000: one key of settings per interface identifier.
inline std::string Interface2K(const std::string& service) {
    return "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\" + service;
}
// NT4: the card's settings, and the names shared by all cards.
inline std::string CardTcpIpNT4(const std::string& service) {
    return "SYSTEM\\CurrentControlSet\\Services\\" + service + "\\parameters\\tcpip";
}
inline constexpr const char* kNamesNT4 = "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters";
// NT4: the DHCP switch.
inline constexpr const char* kLegacyNetDetect = "SYSTEM\\CurrentControlSet\\Enum\\Root\\LEGACY_NETDETECT\\0000";
inline constexpr const char* kDhcpService = "SYSTEM\\CurrentControlSet\\Services\\DHCP";
// 9x: device trees, bindings, settings per TCP/IP binding, and names.
inline constexpr const char* kEnumPci9x = "enum\\PCI";
inline constexpr const char* kEnumUsb9x = "enum\\usb";
inline constexpr const char* kEnumNetopia9x = "enum\\SW_Netopia";
inline constexpr const char* kEnumSt5309x = "enum\\ALCACR\\guid";
inline constexpr const char* kEnumRootNet9x = "enum\\root\\Net";
inline constexpr const char* kBindingMstcp9x = "Enum\\Network\\MSTCP";
inline constexpr const char* kBindingNetbeui9x = "Enum\\Network\\NETBEUI";
inline std::string NetTrans9x(const std::string& number) {
    return "system\\CurrentControlSet\\Services\\Class\\NetTrans\\" + number;
}
inline constexpr const char* kNames9x = "System\\CurrentControlSet\\Services\\VxD\\MSTCP";
// The SpeedTouch 530's class identifier.
inline constexpr const char* kSt530Guid = "{C93AEC0C-808A-11d3-9CE8-0060088D7801}";

}  // namespace wiz::netconfig::keys
