// The networks an adapter sees: a scan, a wait on the loop, the available
// networks, merged from Vista on with the BSS list, without duplicates.
#include "base/text.h"
#include "wlan/wlan_api_manager.h"
#include "wlan/wlan_api_manager_handle.h"
#include "wlan/wlan_codes.h"
#include "wlan/wlan_guid_text.h"
#include "wlan/wlan_record_text.h"
#include "wlan/wlan_system.h"

namespace wiz::wlan {

namespace {

TWLANNetwork NetworkOf(const TWlanAvailableNetwork& n, int index) {
    TWLANNetwork r;
    r.Index = index;
    r.SSID = DOT11_SSIDToStr(n.ssid);
    r.ProfileName = n.profile_name;
    r.BssType = n.bss_type;
    r.BssTypeText = DOT11_BSS_TYPEToStr(n.bss_type);
    r.NumberOfBssids = n.bssid_count;
    r.Connectable = n.connectable;
    r.NotConnectableReason = n.not_connectable_reason;
    r.NotConnectableReasonText = WLAN_REASON_CODEToStr(n.not_connectable_reason);
    r.PhyTypes = n.phy_types;
    if (r.PhyTypes.size() > 8) r.PhyTypes.resize(8);
    r.PhyTypesText = PHYTypeListToStr(r.PhyTypes);
    r.MorePhyTypes = n.more_phy_types;
    r.SignalQuality = n.signal_quality;
    r.SecurityEnabled = n.security_enabled;
    r.DefaultAuthAlgorithm = n.default_auth_algorithm;
    r.DefaultAuthAlgorithmText = DOT11_AUTH_ALGORITHMToStr(n.default_auth_algorithm);
    r.DefaultCipherAlgorithm = n.default_cipher_algorithm;
    r.DefaultCipherAlgorithmText = DOT11_CIPHER_ALGORITHMToStr(n.default_cipher_algorithm);
    r.HasProfile = (n.flags & platform::kWlanNetworkHasProfile) != 0;
    r.CurrentlyConnected = (n.flags & platform::kWlanNetworkConnected) != 0;
    return r;
}

void SetBss(TWLANNetwork& n, const TWlanBssEntry& b) {
    n.FoundInBssList = true;
    n.BSSID = DOT11_MAC_ADDRESSToStr(b.bssid);
    n.Rssi = b.rssi;
    n.LinkQuality = b.link_quality;
    n.Capability = b.capability;
    n.CapabilityPHYText = CapabilityToPHYText(b.capability);
    n.CenterFrequency = b.center_frequency;
    n.Channel = FrequencyToChannel(b.center_frequency);
    n.RateSetText = WLAN_RATE_SETToStr(b.rate_set);
    n.RateSet = b.rate_set;
}

void Reindex(std::vector<TWLANNetwork>& networks) {
    for (std::size_t i = 0; i < networks.size(); ++i) networks[i].Index = static_cast<int>(i);
}

}  // namespace

bool TWLANAPIManager::RefreshWLANNetworksList(const std::string& adapter_guid, std::uint32_t wait_ms,
                                              bool include_all_adhoc, bool include_manual_hidden) {
    if (NetworksRefreshInProgress_) {
        LastFunction_ = "RefreshWLANNetworksList";
        LastResultCode_ = 0;
        LastResultText_ = "RefreshWLANNetworksList already in progress !";
        Logger_.SendWarning(LastResultText_);
        return false;
    }
    NetworksRefreshInProgress_ = true;
    Networks_.clear();
    Liveness alive = token_.Watch();
    auto body = [&] {
        const std::string guid = GUIDTextOrZero(adapter_guid);
        OpenedHandle handle(*this);
        if (!handle.Open()) return false;
        platform::WinError e = Api()->Scan(handle.Get(), guid);
        if (e != platform::kErrorSuccess) {
            FailCall("WlanScan", e);
            handle.Close();
            return false;
        }
        bool going_on = WaitPumping(wait_ms);
        // The manager may have gone during the wait (the handle goes with
        // this routine, quietly).
        if (alive.Gone()) return false;
        if (!going_on) {
            handle.Close();
            return false;
        }
        bool read = ReadNetworks(handle.Get(), guid, include_all_adhoc, include_manual_hidden);
        return handle.Close() && read;
    };
    bool result = Begin("RefreshWLANNetworksList") && Guarded(body);
    if (alive.Gone()) return false;
    CompareNetworks();
    if (alive.Gone()) return false;
    NetworksRefreshInProgress_ = false;
    return result;
}

bool TWLANAPIManager::ReadNetworks(platform::WlanHandle handle, const std::string& guid, bool include_all_adhoc,
                                   bool include_manual_hidden) {
    const std::uint32_t flags = (include_all_adhoc ? platform::kWlanIncludeAllAdhocProfiles : 0) |
                                (include_manual_hidden ? platform::kWlanIncludeAllManualHiddenProfiles : 0);
    std::vector<platform::WlanAvailableNetwork> available;
    platform::WinError e = Api()->GetAvailableNetworkList(handle, guid, flags, &available);
    if (e != platform::kErrorSuccess) {
        FailCall("WlanGetAvailableNetworkList", e);
        return false;
    }
    if (available.size() > static_cast<std::size_t>(kMaxListEntries)) {
        Logger_.SendError("Number of Network found > " + std::to_string(kMaxListEntries) + ". Ignoring other network");
        available.resize(kMaxListEntries);
    }
    for (const platform::WlanAvailableNetwork& n : available) {
        Logger_.Send(WLAN_AVAILABLE_NETWORKToStr(n));
        Networks_.push_back(NetworkOf(n, static_cast<int>(Networks_.size())));
    }
    TOSFlags os;
    GetOSFlags(os);
    bool merged = !os.IsVistaOrLater || MergeBssList(handle, guid);
    RemoveDuplicateNetworks();
    return merged;
}

// Every network of a BSS's SSID (the first three) takes the BSS's data; a
// network that no BSS shows and that is not the connected one goes.
bool TWLANAPIManager::MergeBssList(platform::WlanHandle handle, const std::string& guid) {
    std::vector<platform::WlanBssEntry> entries;
    platform::WinError e = Api()->GetNetworkBssList(handle, guid, platform::kDot11BssInfrastructure, &entries);
    if (e != platform::kErrorSuccess) {
        FailCall("WlanGetNetworkBssList", e);
        return false;
    }
    for (const platform::WlanBssEntry& b : entries) {
        Logger_.Send(WLAN_BSS_ENTRYToStr(b));
        for (int index : FindNetworksBySSID(DOT11_SSIDToStr(b.ssid)))
            if (index >= 0) SetBss(Networks_[static_cast<std::size_t>(index)], b);
    }
    std::erase_if(Networks_, [](const TWLANNetwork& n) { return !n.FoundInBssList && !n.CurrentlyConnected; });
    Reindex(Networks_);
    return true;
}

// Windows lists a network once per profile and once more without one: the
// entry without a profile is a duplicate of one with a profile of the same
// SSID, BSS type, security, authentication and cipher.
void TWLANAPIManager::RemoveDuplicateNetworks() {
    for (TWLANNetwork& n : Networks_) {
        if (n.HasProfile) continue;
        for (const TWLANNetwork& other : Networks_)
            if (&other != &n && other.HasProfile && SameText(other.SSID, n.SSID) && other.BssType == n.BssType &&
                other.SecurityEnabled == n.SecurityEnabled && other.DefaultAuthAlgorithm == n.DefaultAuthAlgorithm &&
                other.DefaultCipherAlgorithm == n.DefaultCipherAlgorithm)
                n.Duplicate = true;
    }
    std::erase_if(Networks_, [](const TWLANNetwork& n) { return n.Duplicate; });
    Reindex(Networks_);
}

}  // namespace wiz::wlan
