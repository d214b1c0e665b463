// The adapter listing through the IP helper library: the interface table,
// the adapters' chain, each adapter's connection verdict and DNS servers, and
// the refresh of one adapter.
#include "base/text.h"
#include "netconfig_impl/adapter_manager.h"
#include "netconfig_impl/adapter_names.h"
#include "platform/pc.h"

namespace wiz::netconfig {

using platform::WinError;

namespace {

// Bound of one IP helper call: the library answers in milliseconds to
// seconds; one that never answers counts as failed (ERROR_TIMEOUT).
constexpr std::uint32_t kIpHelperBoundMs = 30000;
constexpr WinError kErrorTimeout = 1460;
// The echo's own time-out ends a ping; this margin only guards against a
// facility that never answers.
constexpr std::uint32_t kPingMarginMs = 2000;

constexpr std::uint16_t kPingDataBytes = 56;
constexpr std::uint32_t kPingTimeoutMs = 4000;
constexpr std::uint8_t kPingTtl = 64;

std::string SystemText(WinError code) {
    platform::OsInfo* os = ThePc().os;
    return os ? os->SystemMessage(code) : std::string();
}

std::string AdaptersInfoFailureText(WinError code) {
    switch (code) {
        case platform::kErrorNotSupported: return "GetAdaptersInfo n'est pas supporté par ce système d'exploitation.";
        case platform::kErrorInvalidParameter: return "Problème avec un des paramètres.";
        case platform::kErrorNoData: return "Il n'y a aucune information disponible.";
        default: return SystemText(code);
    }
}

std::string PerAdapterInfoFailureText(WinError code) {
    switch (code) {
        case platform::kErrorNotSupported: return "GetPerAdapterInfo n'est pas supporté par ce système d'exploitation.";
        case platform::kErrorInvalidParameter: return "Problème avec les paramètres de GetPerAdapterInfo.";
        case platform::kErrorNoData: return "Il n'y a aucune information disponible.";
        default: return SystemText(code);
    }
}

bool NoAddress(const std::string& address) { return address.empty() || address == "0.0.0.0"; }

// The identifier the record's adapter name gives: a name with "@" or "?", or
// without "{", gives none.
std::string IdentifierOfName(const std::string& adapter_name) {
    std::string id = Trim(adapter_name);
    if (id.find_first_of("@?") != std::string::npos || id.find('{') == std::string::npos) id.clear();
    return id;
}

}  // namespace

// A listing or refresh in progress: a second one started from a handler
// that runs inside its waits is refused.
class TAdapterManager::BusyScope {
public:
    BusyScope(bool& busy, Liveness manager) : busy_(busy), manager_(std::move(manager)), owner_(!busy) { busy_ = true; }
    ~BusyScope() {
        // A manager freed during the waits is not touched.
        if (owner_ && !manager_.Gone()) busy_ = false;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    bool Refused() const { return !owner_; }

private:
    bool& busy_;
    Liveness manager_;
    bool owner_;
};

int TAdapterManager::getDevice(bool telnet_test, const std::string& script, const std::string& rename_list,
                               const std::string& exclude_list) {
    BusyScope busy(busy_, life_.Watch());
    if (busy.Refused()) {
        CodeSite.Warning("getDevice : a listing is already running");
        return 0;
    }
    try {
        return ListDevices(telnet_test, script, rename_list, exclude_list);
    } catch (const CallInterrupted&) {
        return 0;  // the program ends, or the manager went
    }
}

int TAdapterManager::ListDevices(bool telnet_test, const std::string& script, const std::string& rename_list,
                                 const std::string& exclude_list) {
    auto trace = Routine("getDevice");
    telnet_test_ = telnet_test;
    script_ = script;
    adapters_.clear();
    if (os_.Is98() || os_.IsVistaOrLater()) {
        CodeSite.Send("Libération et recréation de l'API iphelper");
        iphlp_.Release();
        iphlp_.Load();
    }
    iphlp_.TraceState();

    int result = 0;
    if (iphlp_.IPHelper_Supported()) {
        if (FillInfoInterfaceGlobal()) {
            AdaptersRead read = ReadAdaptersInfo();
            if (read.error != platform::kErrorSuccess) {
                if (read.second_call)
                    CodeSite.Error("Erreur 2 on GetAdaptersInfo : " + std::to_string(read.error));
                else
                    CodeSite.Error("Erreur 1 on GetAdaptersInfo : " + AdaptersInfoFailureText(read.error));
                return 0;
            }
            for (std::size_t p = 0; p < read.adapters.size(); ++p) {
                auto adapter = std::make_unique<TAdapter>(*this);
                FillFromRecord(*adapter, read.adapters[p], p);
                adapter->IndiceAdapterManagerForSet = ListCount();
                std::string guid = adapter->GUID;
                adapters_.push_back({std::move(guid), std::move(adapter)});
            }
            result = ListCount();
        }
    } else {
        getDeviceviaRegistre();
    }

    filled_ = true;
    Rename_Adaptateur_in_stringList(rename_list == kStoredList ? str_renome_adapters_ : rename_list);
    CompleteFromRegistry();
    Exclude(exclude_list == kStoredList ? str_exclude_adapters_ : exclude_list, false);
    if (telnet_test) FillInfoTelnet();

    const int last = ListCount() - 1;
    marker_ = {last, last >= 0 ? AdapterAt(last)->Description : std::string()};
    if (combo_trace_) FillComboBoxIn(combo_trace_, false);
    CodeSite.Send("Nb Adapters", static_cast<long long>(ListCount()));
    return result;
}

TAdapterManager::AdaptersRead TAdapterManager::ReadAdaptersInfo() {
    AdaptersRead read;
    platform::IpHelper* library = iphlp_.Library();
    if (!library) {
        read.error = platform::kErrorNotSupported;
        return read;
    }
    auto call = [&] {
        return AwaitOutside<platform::IpAdaptersAnswer>(
            [library](auto done) { return library->GetAdaptersInfo(std::move(done)); }, kIpHelperBoundMs,
            platform::IpAdaptersAnswer{kErrorTimeout, {}});
    };
    platform::IpAdaptersAnswer answer = call();
    if (answer.error == platform::kErrorBufferOverflow) {
        read.second_call = true;
        answer = call();
    }
    read.error = answer.error;
    if (answer.error == platform::kErrorSuccess) read.adapters = std::move(answer.adapters);
    return read;
}

bool TAdapterManager::FillInfoInterfaceGlobal() {
    auto trace = Routine("FillInfoInterfaceGlobal");
    interfaces_.reset();
    platform::IpHelper* library = iphlp_.Library();
    if (!library) return false;
    const platform::IpCountAnswer count = AwaitOutside<platform::IpCountAnswer>(
        [library](auto done) { return library->GetNumberOfInterfaces(std::move(done)); }, kIpHelperBoundMs,
        platform::IpCountAnswer{kErrorTimeout, 0});
    if (count.error != platform::kErrorSuccess) {
        CodeSite.Error("Erreur on GetNumberOfInterfaces : " + SystemText(count.error));
        return false;
    }
    CodeSite.Send("NumInterfaces", static_cast<long long>(count.count));
    auto call = [&] {
        return AwaitOutside<platform::IpInterfacesAnswer>(
            [library](auto done) { return library->GetInterfaceInfo(std::move(done)); }, kIpHelperBoundMs,
            platform::IpInterfacesAnswer{kErrorTimeout, {}});
    };
    platform::IpInterfacesAnswer table = call();
    if (table.error == platform::kErrorInsufficientBuffer) table = call();
    if (table.error != platform::kErrorSuccess) {
        CodeSite.Error("Erreur on GetInterfaceInfo errno = " + std::to_string(table.error) + " : " +
                       SystemText(table.error));
        return false;
    }
    if (table.interfaces.empty()) {
        CodeSite.Error("Erreur : NumAdapter=0");
        return false;
    }
    interfaces_ = std::move(table.interfaces);
    return true;
}

bool TAdapterManager::IsConnected(const std::string& identifier) {
    auto trace = Routine("IsConnected");
    if (!interfaces_) {
        CodeSite.Error("Erreur : Pointeur sur Interface Info est nul");
        return false;
    }
    platform::IpHelper* library = iphlp_.Library();
    // A copy: the table may be read again by a handler during the waits.
    const std::vector<platform::IpInterfaceName> table = *interfaces_;
    bool found = false;
    bool connected = false;
    for (const platform::IpInterfaceName& entry : table) {
        // An adapter known by no name matches no entry.
        if (identifier.empty() || MyTrim(entry.name, os_.IsMe()) != identifier) continue;
        found = true;
        const std::uint32_t index = entry.index;
        const platform::IpIfEntryAnswer row = AwaitOutside<platform::IpIfEntryAnswer>(
            [library, index](auto done) { return library->GetIfEntry(index, std::move(done)); }, kIpHelperBoundMs,
            platform::IpIfEntryAnswer{kErrorTimeout, 0});
        if (row.error != platform::kErrorSuccess) {
            CodeSite.Warning("Erreur on GetIfEntry : " + SystemText(row.error));
            connected = false;
            continue;
        }
        connected = row.oper_status == platform::kIfOperStatusOperational;
        CodeSite.Send("OperStatus", static_cast<long long>(row.oper_status));
    }
    if (!found) {
        CodeSite.Warning("Interface Info Not Found !");
        return false;
    }
    return connected;
}

void TAdapterManager::FillFromRecord(TAdapter& adapter, const platform::IpAdapterRecord& record, std::size_t position) {
    auto trace = Routine("FillFromRecord");
    adapter.Description = Trim(record.description);
    adapter.AdapterName = adapter.Description;
    std::string id = IdentifierOfName(record.adapter_name);
    if (os_.IsMe() && interfaces_) id = position < interfaces_->size() ? (*interfaces_)[position].name : std::string();
    if (id.empty()) id = adapter.Description;
    adapter.GUID = id;
    adapter.AdrMac = HardwareAddressText(record.hardware_address);
    adapter.AdapterType = AdapterTypeName(record.type);
    adapter.IPaddresseList.clear();
    for (const platform::IpAddressText& address : record.addresses) adapter.IPaddresseList.push_back(Trim(address.address));
    adapter.Mask = record.addresses.empty() ? std::string() : Trim(record.addresses.front().mask);
    adapter.IPDefaultGateway = record.gateways.empty() ? std::string() : Trim(record.gateways.front().address);
    adapter.DHCPactif = record.dhcp_enabled;
    adapter.DHCPLeaseObtained = std::to_string(record.lease_obtained);
    adapter.DHCPLeaseExpires = std::to_string(record.lease_expires);
    adapter.DHCPServerIP = record.dhcp_servers.empty() ? std::string() : Trim(record.dhcp_servers.front().address);
    adapter.DNS1.clear();
    adapter.DNS2.clear();
    CodeSite.Send("Description", adapter.Description);
    CodeSite.Send("GUID", adapter.GUID);
    CodeSite.Send("AdrMac", adapter.AdrMac);
    CodeSite.Send("IP", adapter.IPDefaultAdresse());
    CodeSite.Send("Gateway", adapter.IPDefaultGateway);
    CodeSite.Send("DHCP", adapter.DHCPactif);
    FillConnected(adapter);
    if (iphlp_.Info_DNS_Supported()) FillPerAdapterDNS(adapter, record.index);
}

void TAdapterManager::FillConnected(TAdapter& adapter) {
    adapter.Connected = IsConnected(adapter.GUID);
    if (!adapter.Connected) PingVerdict(adapter);
}

void TAdapterManager::PingVerdict(TAdapter& adapter) {
    if (Ping(adapter.IPDefaultAdresse())) {
        adapter.Connected = true;
        CodeSite.Send("Interface Connected because Self Ping Reply");
    } else if (!NoAddress(adapter.IPDefaultGateway) && Ping(adapter.IPDefaultGateway)) {
        adapter.Connected = true;
        CodeSite.Send("Interface Connected because Gateway Ping Reply.");
    } else {
        CodeSite.Send("Interface NOT Connected All Ping Reply =>not respond.");
    }
}

void TAdapterManager::FillPerAdapterDNS(TAdapter& adapter, std::uint32_t interface_index) {
    platform::IpHelper* library = iphlp_.Library();
    auto call = [&] {
        return AwaitOutside<platform::IpDnsAnswer>(
            [library, interface_index](auto done) { return library->GetPerAdapterInfo(interface_index, std::move(done)); },
            kIpHelperBoundMs, platform::IpDnsAnswer{kErrorTimeout, {}});
    };
    platform::IpDnsAnswer answer = call();
    if (answer.error == platform::kErrorBufferOverflow) answer = call();
    if (answer.error != platform::kErrorSuccess) {
        CodeSite.Error(PerAdapterInfoFailureText(answer.error));
        return;
    }
    if (!answer.dns_servers.empty()) adapter.DNS1 = Trim(answer.dns_servers[0]);
    if (answer.dns_servers.size() > 1) adapter.DNS2 = Trim(answer.dns_servers[1]);
}

bool TAdapterManager::Ping(const std::string& address) {
    // No address, nothing to ask (the echo would fail at once).
    platform::Icmp* icmp = ThePc().icmp;
    if (NoAddress(address) || !icmp) return false;
    const platform::EchoRequest request{address, kPingDataBytes, kPingTimeoutMs, kPingTtl};
    const platform::EchoAnswer answer = AwaitOutside<platform::EchoAnswer>(
        [icmp, &request](auto done) { return icmp->Echo(request, std::move(done)); }, kPingTimeoutMs + kPingMarginMs,
        platform::EchoAnswer{platform::kIcmpTimedOut, 0, 0});
    const bool reply = answer.error == platform::kErrorSuccess && answer.replies == 1;
    CodeSite.Send("Ping " + address, reply);
    return reply;
}

bool TAdapterManager::RefreshDevice(int position) {
    BusyScope busy(busy_, life_.Watch());
    if (busy.Refused()) {
        CodeSite.Warning("RefreshDevice : a listing is already running");
        return false;
    }
    try {
        return RefreshAt(position);
    } catch (const CallInterrupted&) {
        return false;  // the program ends, or the manager went
    }
}

bool TAdapterManager::RefreshAt(int position) {
    auto trace = Routine("RefreshDevice");
    if (os_.Is98()) {
        iphlp_.Release();
        iphlp_.Load();
    }
    TAdapter* adapter = AdapterAt(position);
    if (!adapter) {
        CodeSite.Warning(" Device Not found !");
        return false;
    }
    adapter->registry_index_ = TAdapter::kNotSearched;
    adapter->registry_info_read_ = false;

    FillInfoInterfaceGlobal();
    AdaptersRead read = ReadAdaptersInfo();
    if (read.error != platform::kErrorSuccess) {
        CodeSite.Error("Erreur : " + (read.second_call ? std::to_string(read.error) : AdaptersInfoFailureText(read.error)));
        return false;
    }
    for (std::size_t p = 0; p < read.adapters.size(); ++p) {
        const platform::IpAdapterRecord& record = read.adapters[p];
        if (!SameText(HardwareAddressText(record.hardware_address), adapter->AdrMac)) continue;
        FillFromRecord(*adapter, record, p);
        CompleteOneFromRegistry(*adapter);
        Rename_Adaptateur_in_stringList(str_renome_adapters_);
        Exclude(str_exclude_adapters_, true);
        CompleteFromRegistry();
        if (telnet_test_) FillInfoTelnet_OnlyOne(*adapter);
        adapters_[static_cast<std::size_t>(position)].guid = adapter->GUID;
        return true;
    }
    CodeSite.Warning(" Device Not found !");
    return false;
}

}  // namespace wiz::netconfig
