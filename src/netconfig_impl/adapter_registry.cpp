// The adapter manager's side of the registry's TCP/IP store: each adapter's
// entry, the DNS and DHCP state read there, the switch to DHCP, and the
// listing from the store when the IP helper library is unusable.
#include "base/text.h"
#include "netconfig_impl/adapter_manager.h"

namespace wiz::netconfig {

namespace {

// "0.0.0.0" reads as no value.
std::string OrEmpty(std::string text) { return text == "0.0.0.0" ? std::string() : text; }

}  // namespace

int TAdapter::FindIndiceCheckTCP() { return owner_.FindIndiceCheckTCP(*this); }
void TAdapter::getinfo_CHeckTCPIP() { owner_.getinfo_CHeckTCPIP(*this); }
bool TAdapter::EnableDHCPandDNS() { return owner_.EnableDHCPandDNS(*this); }

int TAdapterManager::FindIndiceCheckTCP(TAdapter& adapter) {
    if (adapter.registry_index_ != TAdapter::kNotSearched) return adapter.registry_index_;
    adapter.AdapterNameInRegistry.clear();
    adapter.registry_index_ = check_tcpip_.Find(adapter.GUID, adapter.Description, adapter.IPDefaultAdresse(),
                                                adapter.AdapterName, &adapter.AdapterNameInRegistry);
    return adapter.registry_index_;
}

void TAdapterManager::getinfo_CHeckTCPIP(TAdapter& adapter) {
    auto trace = Routine("getinfo_CHeckTCPIP");
    if (adapter.registry_info_read_) {
        CodeSite.Send("Informations already found");
        return;
    }
    const int index = FindIndiceCheckTCP(adapter);
    if (index == TAdapter::kNoEntry) {
        CodeSite.Send("Interface non trouvé");
    } else {
        TNDI_DEVICE& entry = check_tcpip_.Store.Devices[static_cast<std::size_t>(index)];
        check_tcpip_.Store.GetTCPIP_ConfigLan(entry);
        adapter.CHeckTCPIP_DNSAuto = entry.IPConfig.DNSDyn;
        adapter.CHeckTCPIP_DNS1 = OrEmpty(TIPConf::IPToText(entry.IPConfig.DNS1));
        adapter.CHeckTCPIP_DNS2 = OrEmpty(TIPConf::IPToText(entry.IPConfig.DNS2));
        adapter.CHeckTCPIP_DHCP = entry.IPConfig.DHCP;
    }
    adapter.registry_info_read_ = true;
}

bool TAdapterManager::EnableDHCPandDNS(TAdapter& adapter) {
    auto trace = Routine("EnableDHCPandDNS");
    const int index = FindIndiceCheckTCP(adapter);
    CodeSite.Send("indice NDIS = " + std::to_string(index));
    if (index == TAdapter::kNoEntry) {
        CodeSite.Warning("Cannot Reconfig");
        return false;
    }
    CodeSite.Send("Reconfig Possible");
    TIPConfig& config = check_tcpip_.Store.Devices[static_cast<std::size_t>(index)].IPConfig;
    config.DHCP = true;
    config.DNSDyn = true;
    config.Gateway = TIPOctets::Zero();
    // A write the store could not make is no switch.
    return check_tcpip_.Store.SetTCPIP_ConfigLan(static_cast<std::size_t>(index));
}

void TAdapterManager::FillInfoDNS_viaRegistre() {
    auto trace = Routine("FillInfoDNS_viaRegistre");
    for (ListEntry& entry : adapters_) {
        getinfo_CHeckTCPIP(*entry.adapter);
        entry.adapter->DNSActif = entry.adapter->CHeckTCPIP_DNSAuto;
    }
    for (ListEntry& entry : adapters_) {
        TAdapter& adapter = *entry.adapter;
        if (adapter.DNS1.empty()) adapter.DNS1 = adapter.CHeckTCPIP_DNS1;
        if (adapter.DNS2.empty()) adapter.DNS2 = adapter.CHeckTCPIP_DNS2;
    }
}

void TAdapterManager::FillInfoDhcp_viaRegistre() {
    auto trace = Routine("FillInfoDhcp_viaRegistre");
    CodeSite.Send("Windows Me => Mise a jour des infos DHCP via registre");
    for (ListEntry& entry : adapters_) {
        getinfo_CHeckTCPIP(*entry.adapter);
        entry.adapter->DHCPactif = entry.adapter->CHeckTCPIP_DHCP;
    }
}

void TAdapterManager::CompleteFromRegistry() {
    FillInfoDNS_viaRegistre();
    if (os_.IsMe()) FillInfoDhcp_viaRegistre();
}

void TAdapterManager::CompleteOneFromRegistry(TAdapter& adapter) {
    getinfo_CHeckTCPIP(adapter);
    adapter.DNSActif = adapter.CHeckTCPIP_DNSAuto;
    if (adapter.DNS1.empty()) adapter.DNS1 = adapter.CHeckTCPIP_DNS1;
    if (adapter.DNS2.empty()) adapter.DNS2 = adapter.CHeckTCPIP_DNS2;
    if (os_.IsMe()) adapter.DHCPactif = adapter.CHeckTCPIP_DHCP;
}

void TAdapterManager::getDeviceviaRegistre() {
    auto trace = Routine("getDeviceviaRegistre");
    try {
        check_tcpip_.Enumerate();
        TIPConf& store = check_tcpip_.Store;
        for (std::size_t k = 0; k < store.Devices.size(); ++k) {
            TNDI_DEVICE& entry = store.Devices[k];
            if (entry.Description.empty()) continue;
            store.GetTCPIP_ConfigLan(entry);
            const TIPConfig& config = entry.IPConfig;
            auto adapter = std::make_unique<TAdapter>(*this);
            adapter->registry_index_ = static_cast<int>(k);
            adapter->Description = entry.Description;
            adapter->AdapterName = entry.Description;
            // The entry is the adapter's own: its name there is known.
            adapter->AdapterNameInRegistry = entry.Description;
            adapter->GUID = entry.HardwareID.empty() ? entry.Description : entry.HardwareID;
            adapter->DHCPactif = config.DHCP;
            adapter->DNSActif = config.DNSDyn;
            const std::string address = TIPConf::IPToText(config.IP);
            if (!config.DHCP) {
                adapter->IPaddresseList.push_back(address);
                adapter->IPDefaultGateway = OrEmpty(TIPConf::IPToText(config.Gateway));
                adapter->Mask = OrEmpty(TIPConf::IPToText(config.Mask));
            }
            if (!config.DNSDyn) {
                adapter->DNS1 = TIPConf::IPToText(config.DNS1);
                if (!adapter->DNS1.empty()) adapter->DNS2 = TIPConf::IPToText(config.DNS2);
            }
            check_tcpip_.Descriptions.push_back(entry.Description);
            check_tcpip_.Addresses.push_back(address);
            getinfo_CHeckTCPIP(*adapter);
            adapter->IndiceAdapterManagerForSet = ListCount();
            std::string guid = adapter->GUID;
            adapters_.push_back({std::move(guid), std::move(adapter)});
            CodeSite.Send("Registry adapter : " + entry.Description);
        }
    } catch (const std::exception& e) {
        CodeSite.Error(std::string("Exception ??? ") + e.what());
    }
    for (ListEntry& entry : adapters_)
        if (!entry.adapter->Connected) PingVerdict(*entry.adapter);
    for (ListEntry& entry : adapters_)
        if (entry.adapter->DHCPactif) entry.adapter->IPDefaultGateway = USB_Default_Gateway;
}

}  // namespace wiz::netconfig
