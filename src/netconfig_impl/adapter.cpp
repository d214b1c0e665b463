#include "netconfig_impl/adapter.h"

#include "netconfig_impl/adapter_manager.h"

namespace wiz::netconfig {

TAdapter* TAdapterRead::Target() const { return owner_.AdapterAt(IndiceAdapterManagerForSet); }

std::string TAdapterRead::GetDescription() const {
    const TAdapter* a = Target();
    return a ? a->Description : std::string();
}

std::string TAdapterRead::GetRegName() const {
    const TAdapter* a = Target();
    return a ? a->AdapterNameInRegistry : std::string();
}

bool TAdapterRead::GetConnected() const {
    const TAdapter* a = Target();
    return a && a->Connected;
}

std::string TAdapterRead::GetIP() const {
    const TAdapter* a = Target();
    return a ? a->IPDefaultAdresse() : std::string();
}

std::string TAdapterRead::GetGateway() const {
    const TAdapter* a = Target();
    return a ? a->IPDefaultGateway : std::string();
}

bool TAdapterRead::GetDHCP() const {
    const TAdapter* a = Target();
    return a && a->DHCPactif;
}

bool TAdapterRead::GetDNSActif() const {
    const TAdapter* a = Target();
    return a && a->DNSActif;
}

std::string TAdapterRead::GetMask() const {
    const TAdapter* a = Target();
    return a ? a->Mask : std::string();
}

std::string TAdapterRead::GetDNS1() const {
    const TAdapter* a = Target();
    return a ? a->DNS1 : std::string();
}

std::string TAdapterRead::GetDNS2() const {
    const TAdapter* a = Target();
    return a ? a->DNS2 : std::string();
}

bool TAdapterRead::SetDhcpDNSEnable() {
    TAdapter* a = Target();
    if (!a) return false;
    owner_.CodeSite.Send("TAdapterManager.SetDhcpDNSEnable=Reconfiguration");
    return a->EnableDHCPandDNS();
}

bool TAdapterRead::Refresh() { return Target() && owner_.RefreshDevice(IndiceAdapterManagerForSet); }

bool TAdapter::PingReply(const std::string& address) {
    try {
        return owner_.Ping(address);
    } catch (const TAdapterManager::CallInterrupted&) {
        return false;  // the program ends, or the manager went
    }
}

}  // namespace wiz::netconfig
