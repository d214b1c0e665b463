#include "netconfig_impl/list_manipul_check_tcpip.h"

#include "base/text.h"
#include "netconfig_impl/soundex.h"

namespace wiz::netconfig {

void TListManipul_CheckTCPIP::Enumerate() {
    Store.bPCI = true;
    Store.bUSB = true;
    Store.bISA = false;
    Store.bPCMCIA = false;
    Store.bLogic = false;
    Store.bUSBNetopia = false;
    Store.bUSBST530 = false;
    Descriptions.clear();
    Addresses.clear();
    Store.Devices.clear();
    Store.EnumNDIDevice();
    built_ = true;
}

void TListManipul_CheckTCPIP::Build() {
    TraceScope scope(trace_, "ListManipul_CheckTCPIP - Build");
    Enumerate();
    for (TNDI_DEVICE& entry : Store.Devices) {
        if (entry.Description.empty()) continue;
        Store.GetTCPIP_ConfigLan(entry);
        Descriptions.push_back(entry.Description);
        Addresses.push_back(TIPConf::IPToText(entry.IPConfig.IP));
    }
}

int TListManipul_CheckTCPIP::Find(const std::string& guid, const std::string& description, const std::string& address,
                                  const std::string& adapter_name, std::string* registry_name) {
    if (!built_) Build();
    for (std::size_t k = 0; k < Store.Devices.size(); ++k) {
        const TNDI_DEVICE& entry = Store.Devices[k];
        if (entry.Description.empty()) continue;
        if (!Matches(entry, TIPConf::IPToText(entry.IPConfig.IP), guid, description, address, adapter_name)) continue;
        if (registry_name) *registry_name = entry.Description;
        return static_cast<int>(k);
    }
    return -1;
}

bool TListManipul_CheckTCPIP::Matches(const TNDI_DEVICE& entry, const std::string& entry_address,
                                      const std::string& guid, const std::string& description,
                                      const std::string& address, const std::string& adapter_name) {
    if (os_.Is98() || os_.IsNT4()) {
        const std::string& name = entry.Description;
        const std::string code = Soundex(name, 4);
        return SameText(description, name) ||
               (!address.empty() && address != "0.0.0.0" && address == entry_address) ||
               Soundex(description, 4) == code || SoundexFuzzyMatch(description, name) ||
               SameText(adapter_name, name) || Soundex(adapter_name, 4) == code ||
               (adapter_name != description && SoundexFuzzyMatch(adapter_name, name));
    }
    if (os_.IsMe()) {
        trace_.Send("Me Mode ! compare (" + guid + ", " + entry.NetNum + ")");
        return !guid.empty() && SameText(guid, entry.NetNum);
    }
    return !guid.empty() && SameText(guid, entry.W2K.ServiceName);
}

}  // namespace wiz::netconfig
