#pragma once
// One network adapter of the manager's list, and the handle its holders read
// it through.
#include <cstdint>
#include <string>
#include <vector>

namespace wiz::netconfig {

class TAdapterManager;
class TAdapter;

// A position in the manager's list (-1: none) and a name.
struct TIndice {
    int Position = -1;
    std::string Name;
};

// What a holder of an adapter reads and does: everything goes through the
// owner manager at position IndiceAdapterManagerForSet, and reads as the
// empty value when that position is outside the list.
class TAdapterRead {
public:
    explicit TAdapterRead(TAdapterManager& owner) : owner_(owner) {}
    virtual ~TAdapterRead() = default;
    TAdapterRead(const TAdapterRead&) = delete;
    TAdapterRead& operator=(const TAdapterRead&) = delete;

    // Position in the manager's list (excluded adapters counted); -1 until inserted.
    int IndiceAdapterManagerForSet = -1;

    std::string GetDescription() const;
    std::string GetRegName() const;  // AdapterNameInRegistry
    bool GetConnected() const;
    std::string GetIP() const;  // IPDefaultAdresse
    std::string GetGateway() const;
    bool GetDHCP() const;
    bool GetDNSActif() const;
    std::string GetMask() const;
    std::string GetDNS1() const;
    std::string GetDNS2() const;
    // Switches the adapter to DHCP with automatic DNS in the registry's
    // TCP/IP store; its own values change only with a Refresh. False when
    // it has no entry there or the store could not write it.
    bool SetDhcpDNSEnable();
    // Reads the adapter again; true when the system still reports it.
    bool Refresh();

protected:
    TAdapter* Target() const;
    TAdapterManager& owner_;
};

class TAdapter : public TAdapterRead {
public:
    // Registry index values: not searched yet, no entry.
    static constexpr int kNotSearched = -99;
    static constexpr int kNoEntry = -1;

    explicit TAdapter(TAdapterManager& owner) : TAdapterRead(owner) {}

    std::int32_t TelnetAvailable = -1;  // result of the last Telnet test of the gateway; -1 not tested
    std::string GUID;                   // identifier ("{...}"), else the description
    std::string Description;            // display name (after renaming)
    std::string AdapterName;            // the description as the system gave it
    std::string AdapterNameInRegistry;  // description of the matching registry entry
    bool Connected = false;
    std::vector<std::string> IPaddresseList;  // IPv4 addresses, the main one first
    std::string IPDefaultGateway;
    std::string IPDefaultAdresse() const { return IPaddresseList.empty() ? std::string() : IPaddresseList.front(); }
    std::string Mask;
    std::string AdrMac;
    bool DNSActif = false;  // DNS servers obtained automatically
    std::string DNS1;
    std::string DNS2;
    bool DHCPactif = false;
    std::string DHCPServerIP;
    std::string DHCPLeaseObtained;
    std::string DHCPLeaseExpires;
    std::string AdapterType;
    bool Excluded = false;
    std::string CHeckTCPIP_DNS1;
    std::string CHeckTCPIP_DNS2;
    bool CHeckTCPIP_DNSAuto = false;
    bool CHeckTCPIP_DHCP = false;

    // One ICMP echo (56 bytes, 4000 ms, TTL 64): true when exactly one reply came.
    bool PingReply(const std::string& address);
    bool PingReplyGateway() { return PingReply(IPDefaultGateway); }

    // The index of the adapter's entry in the registry's TCP/IP store
    // (kNoEntry when none), searched once and kept.
    int FindIndiceCheckTCP();
    // Reads the adapter's entry into the CHeckTCPIP_ values, once.
    void getinfo_CHeckTCPIP();
    // DHCP and automatic DNS in the adapter's entry, without gateway.
    bool EnableDHCPandDNS();

    // The registry index as it stands (kNotSearched, kNoEntry or an index).
    int RegistryIndex() const { return registry_index_; }
    bool RegistryInfoRead() const { return registry_info_read_; }

private:
    friend class TAdapterManager;
    int registry_index_ = kNotSearched;
    bool registry_info_read_ = false;
};

}  // namespace wiz::netconfig
