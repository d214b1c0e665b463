#pragma once
// The TCP/IP settings of the wired adapters as the simulated PC keeps them in
// its registry, in the layout of its Windows family:
// - 2000 and later (NT 5 and higher): the card list
//   HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\NetworkCards\<n>
//   (Description, ProductName, ServiceName = the GUID) and the settings
//   HKLM\SYSTEM\CurrentControlSet\Services\Tcpip\Parameters\Interfaces\<GUID>
//   (EnableDHCP, IPAddress, SubnetMask, DefaultGateway as multi-strings,
//   NameServer "a,b", Domain, Hostname);
// - NT4: the card list (Description, Manufacturer, Title, ProductName,
//   ServiceName = driver + n), the card's settings
//   HKLM\SYSTEM\CurrentControlSet\Services\<ServiceName>\Parameters\Tcpip and
//   the names HKLM\SYSTEM\CurrentControlSet\Services\Tcpip\Parameters
//   (Hostname, Domain, NameServer "a b");
// - 95 to Me: the device HKLM\Enum\<bus>\<device>\<instance> (Class "Net",
//   HardwareID, Driver "Net\000n", DeviceDesc, Mfg, Bindings "MSTCP\000n"),
//   the binding HKLM\Enum\Network\MSTCP\000n (Driver "NetTrans\000n"), the
//   settings HKLM\System\CurrentControlSet\Services\Class\NetTrans\000n
//   (IPAddress, IPMask, DefaultGateway; "0.0.0.0" is DHCP) and the names
//   HKLM\System\CurrentControlSet\Services\VxD\MSTCP (EnableDNS, NameServer
//   "a,b", Domain, Hostname).
// Card numbers n start at 1, NetTrans and Net numbers at 0000, in the order
// of the adapters. On 64-bit Windows the card list is in the 64-bit view only.
// An adapter reads its settings as it starts; what it reads follows the keys
// as they are then (the 95-to-Me binding chain included).
#include <cstddef>
#include <string>
#include <vector>

#include "platform/os_info.h"
#include "sim/sim_ethernet.h"
#include "sim/sim_registry.h"

namespace wiz::sim {

enum class TcpipLayout { Win2000, Nt4, Win9x };

// NT with major version 5 or higher: 2000; NT below: NT4; any other: 95 to Me.
TcpipLayout LayoutOf(const platform::OsVersion& os);

// The keys (full stored paths) of adapter `index`.
std::string CardListKey(std::size_t index);
std::string InterfaceKey(const WiredAdapter& adapter);      // 2000
std::string Nt4ServiceName(const WiredAdapter& adapter, std::size_t index);
std::string Nt4SettingsKey(const std::string& service);     // NT4
std::string NineXDeviceKey(const WiredAdapter& adapter);    // 95 to Me
std::string NetTransKey(const std::string& number);         // 95 to Me, "0000"

// Writes the layout for every adapter with the settings it starts with
// (`settings`, by adapter index); a value already there (the world's
// registry) stays as it is.
void WriteTcpipStore(SimRegistry& registry, TcpipLayout layout, const SimEthernet& ethernet,
                     const std::vector<TcpipSettings>& settings);

// Reads adapter `index`'s settings from the layout; false when its settings
// key cannot be found. Texts that are not addresses read as "0.0.0.0".
bool ReadTcpipSettings(const SimRegistry& registry, TcpipLayout layout, const SimEthernet& ethernet, std::size_t index,
                       TcpipSettings* settings);

}  // namespace wiz::sim
