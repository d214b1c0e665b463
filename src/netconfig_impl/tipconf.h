#pragma once
// The TCP/IP configuration store: lists the PC's network cards from the
// registry and reads and writes their IPv4 settings there, in the layout of
// the running Windows family (2000 and later, NT4, 95/98/Me), chosen on each
// call from the version record. It traces on its owner's channel.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/trace.h"
#include "netconfig_impl/ip_octets.h"
#include "netconfig_impl/machine_key.h"
#include "netconfig_impl/ndi_device.h"

namespace wiz::netconfig {

enum class TcpIpFamily { W2000, NT4, Win9x };

// NT 5 and later: 2000; older NT: NT4; any other platform: 9x.
TcpIpFamily RunningTcpIpFamily();

class TIPConf {
public:
    explicit TIPConf(TraceChannel& trace) : trace_(trace) {}

    // Which kinds of device the enumeration looks for.
    bool bPCI = true;
    bool bUSB = false;
    bool bISA = false;
    bool bPCMCIA = false;
    bool bLogic = true;
    bool bUSBNetopia = false;
    bool bUSBST530 = false;

    // The entries; a position is an entry's index for every operation.
    // Enumeration appends: the caller empties the list first.
    std::vector<TNDI_DEVICE> Devices;

    // Appends the entries of the running family; always true.
    bool EnumNDIDevice();
    // Fills the entry's IPConfig from the registry.
    void GetTCPIP_ConfigLan(TNDI_DEVICE& entry);
    // Writes the IPConfig of the entry at `index` to the registry.
    bool SetTCPIP_ConfigLan(std::size_t index);

    TIPOctets ParseIP(std::string_view text) { return netconfig::ParseIP(text, &trace_); }
    static std::vector<std::string> BreakString(std::string_view text, char separator) {
        return netconfig::BreakString(text, separator);
    }
    static std::string IPToText(const TIPOctets& ip) { return netconfig::IPToText(ip); }
    static std::string IPToRegText(const TIPOctets& ip) { return netconfig::IPToRegText(ip); }

private:
    void EnumNDIDevice2K();
    void EnumNDIDeviceNT4();
    void EnumNDIDevice9x();
    void GetTCPIP_ConfigLan2K(TNDI_DEVICE& entry);
    void GetTCPIP_ConfigLanNT4(TNDI_DEVICE& entry);
    void GetTCPIP_ConfigLan9x(TNDI_DEVICE& entry);
    bool SetTCPIP_ConfigLan2K(const TNDI_DEVICE& entry);
    bool SetTCPIP_ConfigLanNT4(const TNDI_DEVICE& entry);
    bool SetTCPIP_ConfigLan9x(const TNDI_DEVICE& entry);

    // 9x: fills the entry from a device key; false when a "class" other
    // than "NET" rules the key out.
    bool Read9xDevice(const std::string& key, TNDI_DEVICE& entry, bool needs_net_class);
    // 2000 and NT4: the DHCP switch, the address and mask (not read with
    // DHCP on) and the gateway of an interface's settings key, open in `key`.
    void ReadAddressSettings(MachineKey& key, const std::string& path, TIPConfig& config);
    // The name servers of a text split at `separator` (empty parts dropped):
    // DNSDyn off with one or two servers, on when there is none.
    void SplitNameServers(const std::string& text, char separator, TIPConfig& config);
    // The name servers to write: DNS 1 when its first part is not "0", then
    // `separator` and DNS 2 when its first part is not "0".
    static std::string NameServerText(const TIPConfig& config, char separator);

    TraceChannel& trace_;
};

}  // namespace wiz::netconfig
