// The adapters' list: every Wi-Fi interface with its current connection,
// statistics and radio state.
#include "wlan/wlan_api_manager.h"
#include "wlan/wlan_api_manager_handle.h"
#include "wlan/wlan_codes.h"
#include "wlan/wlan_record_text.h"

namespace wiz::wlan {

namespace {

// Off when any PHY has its software or hardware radio off; unknown when
// every PHY knows neither; else on.
std::uint32_t RadioOf(const TWlanRadioState& radio) {
    bool all_unknown = true;
    for (const platform::WlanPhyRadioState& phy : radio.phys) {
        if (phy.software_state == platform::kDot11RadioStateOff || phy.hardware_state == platform::kDot11RadioStateOff)
            return kRadioOff;
        if (phy.software_state != platform::kDot11RadioStateUnknown ||
            phy.hardware_state != platform::kDot11RadioStateUnknown)
            all_unknown = false;
    }
    return all_unknown ? kRadioUnknown : kRadioOn;
}

void SetConnection(TWLANAdapter& a, const TWlanConnectionAttributes& c) {
    a.ConnectionState = c.state;
    a.ConnectionStateText = WLAN_INTERFACE_STATEToStr(c.state);
    a.ConnectionMode = c.connection_mode;
    a.ConnectionModeText = WLAN_CONNECTION_MODEToStr(c.connection_mode);
    a.ProfileName = c.profile_name;
    a.SSID = DOT11_SSIDToStr(c.ssid);
    a.BSSID = DOT11_MAC_ADDRESSToStr(c.bssid);
    a.BssType = c.bss_type;
    a.BssTypeText = DOT11_BSS_TYPEToStr(c.bss_type);
    a.PhyType = c.phy_type;
    a.PhyTypeText = DOT11_PHY_TYPEToStr(c.phy_type);
    a.PhyIndex = c.phy_index;
    a.SignalQuality = c.signal_quality;
    a.RxRate = c.rx_rate;
    a.TxRate = c.tx_rate;
    a.SecurityEnabled = c.security_enabled;
    a.OneXEnabled = c.one_x_enabled;
    a.AuthAlgorithm = c.auth_algorithm;
    a.AuthAlgorithmText = DOT11_AUTH_ALGORITHMToStr(c.auth_algorithm);
    a.CipherAlgorithm = c.cipher_algorithm;
    a.CipherAlgorithmText = DOT11_CIPHER_ALGORITHMToStr(c.cipher_algorithm);
}

// What an adapter without a current connection shows: disconnected, no
// names, an open network without cipher.
TWlanConnectionAttributes NoConnection() {
    TWlanConnectionAttributes none;
    none.state = platform::kWlanInterfaceDisconnected;
    none.auth_algorithm = 1;    // 80211_OPEN
    none.cipher_algorithm = 0;  // NONE
    none.phy_type = 0;          // unknown/any
    return none;
}

}  // namespace

bool TWLANAPIManager::RefreshWLANAdaptersList() {
    Adapters_.clear();
    Liveness alive = token_.Watch();
    auto body = [this] {
        OpenedHandle handle(*this);
        if (!handle.Open()) return false;
        std::vector<platform::WlanInterfaceInfo> interfaces;
        platform::WinError e = Api()->EnumInterfaces(handle.Get(), &interfaces);
        if (e != platform::kErrorSuccess) {
            FailCall("WlanEnumInterfaces", e);
            handle.Close();
            return false;
        }
        if (interfaces.size() > static_cast<std::size_t>(kMaxListEntries)) {
            Logger_.SendError("Number of adapter found > " + std::to_string(kMaxListEntries) +
                              ". Ignoring other adapters.");
            interfaces.resize(kMaxListEntries);
        }
        for (const platform::WlanInterfaceInfo& info : interfaces) {
            Logger_.Send(WLAN_INTERFACE_INFOToStr(info));
            Adapters_.push_back(ReadAdapter(handle.Get(), info, static_cast<int>(Adapters_.size())));
        }
        return handle.Close();
    };
    bool result = Begin("RefreshWLANAdaptersList") && Guarded(body);
    CompareAdapters();
    return !alive.Gone() && result;
}

// An adapter's own facts that Windows does not give (no current connection
// while disconnected) take their defaults: the refresh still succeeds, and
// the last-error triple keeps telling about the operation.
void TWLANAPIManager::QueryMissed(const std::string& what, platform::WinError error) {
    Logger_.SendWarning("WlanQueryInterface (" + what + ") : " + FctResultToStr(static_cast<std::uint32_t>(error)));
}

TWLANAdapter TWLANAPIManager::ReadAdapter(platform::WlanHandle handle, const platform::WlanInterfaceInfo& info,
                                          int index) {
    TWLANAdapter a;
    a.Description = info.description;
    a.GUID = info.guid;
    a.State = info.state;
    a.StateText = WLAN_INTERFACE_STATEToStr(info.state);
    a.Index = index;

    TWlanConnectionAttributes connection;
    platform::WinError e = Api()->QueryCurrentConnection(handle, info.guid, &connection);
    if (e != platform::kErrorSuccess) {
        QueryMissed("current connection", e);
        connection = NoConnection();
    }
    SetConnection(a, connection);

    e = Api()->QueryStatistics(handle, info.guid, &a.Statistics);
    if (e != platform::kErrorSuccess) {
        QueryMissed("statistics", e);
        a.Statistics = TWlanStatistics();
    }

    TWlanRadioState radio;
    e = Api()->QueryRadioState(handle, info.guid, &radio);
    if (e != platform::kErrorSuccess) QueryMissed("radio state", e);
    a.RadioState = e == platform::kErrorSuccess ? RadioOf(radio) : kRadioUnknown;
    a.RadioStateText = RadioStateToStr(a.RadioState);
    return a;
}

}  // namespace wiz::wlan
