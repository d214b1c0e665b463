#pragma once
// What TWLANAPIManager lists: its adapters, the networks an adapter sees and
// the profiles stored for an adapter, as plain copies; and the changes
// between two refreshes of a list.
#include <cstdint>
#include <string>
#include <vector>

#include "wlan/wlan_records.h"

namespace wiz::wlan {

// The radio state of an adapter.
inline constexpr std::uint32_t kRadioUnknown = 0;
inline constexpr std::uint32_t kRadioOn = 1;
inline constexpr std::uint32_t kRadioOff = 2;
// "Unknown", "On" or "Off".
std::string RadioStateToStr(std::uint32_t state);

struct TWLANAdapter {
    std::string Description;
    int Index = -1;
    std::string GUID;  // "{...}"
    std::uint32_t State = platform::kWlanInterfaceNotReady;
    std::string StateText;
    std::uint32_t RadioState = kRadioUnknown;
    std::string RadioStateText = "Unknown";

    // The current connection.
    std::uint32_t ConnectionState = platform::kWlanInterfaceDisconnected;
    std::string ConnectionStateText;
    std::uint32_t ConnectionMode = 0;
    std::string ConnectionModeText;
    std::string ProfileName;
    std::string SSID;
    std::string BSSID;
    std::uint32_t BssType = 0;
    std::string BssTypeText;
    std::uint32_t PhyType = 0;
    std::string PhyTypeText;
    std::uint32_t PhyIndex = 0;
    std::uint32_t SignalQuality = 0;
    std::uint32_t RxRate = 0;
    std::uint32_t TxRate = 0;
    bool SecurityEnabled = false;
    bool OneXEnabled = false;
    std::uint32_t AuthAlgorithm = 0;
    std::string AuthAlgorithmText;
    std::uint32_t CipherAlgorithm = 0;
    std::string CipherAlgorithmText;

    TWlanStatistics Statistics;

    bool Connected() const { return State == platform::kWlanInterfaceConnected; }
};

struct TWLANNetwork {
    int Index = -1;
    std::string SSID;
    std::string ProfileName;
    std::uint32_t BssType = 0;
    std::string BssTypeText;
    std::uint32_t NumberOfBssids = 0;
    bool Connectable = false;
    std::uint32_t NotConnectableReason = 0;
    std::string NotConnectableReasonText;
    std::vector<std::uint32_t> PhyTypes;  // at most 8
    std::string PhyTypesText;
    bool MorePhyTypes = false;
    std::uint32_t SignalQuality = 0;
    bool SecurityEnabled = false;
    std::uint32_t DefaultAuthAlgorithm = 0;
    std::string DefaultAuthAlgorithmText;
    std::uint32_t DefaultCipherAlgorithm = 0;
    std::string DefaultCipherAlgorithmText;
    bool HasProfile = false;
    bool CurrentlyConnected = false;

    // From the BSS list (Vista and later).
    bool FoundInBssList = false;
    std::string BSSID;
    std::int32_t Rssi = 0;
    std::uint32_t LinkQuality = 0;
    std::uint16_t Capability = 0;
    std::string CapabilityPHYText;
    std::uint32_t CenterFrequency = 0;  // kHz
    std::uint32_t Channel = 0;
    std::string RateSetText;
    TWlanRateSet RateSet;

    bool Duplicate = false;
};

struct TWLANProfile {
    std::string Name;
    int Index = -1;
    std::string AdapterGUID;  // as the caller gave it
    std::string XML;          // holds the key when the caller may read it: never traced as it is
    std::string SSID;
    bool GroupPolicy = false;
    bool PerUser = false;
    bool CanRead = false;
    bool CanExecute = false;
    bool CanWrite = false;
};

enum class TWLANAdapterEvent {
    AdapterConnected,
    AdapterDisconnected,
    AdapterAppeared,
    AdapterDisappeared,
    AdapterRefreshed,
    AdapterIndexChange,
};
enum class TWLANNetworkEvent { NetworkAppeared, NetworkDisappeared, NetworkRefreshed, NetworkIndexChange };
enum class TWLANProfileEvent { ProfileAdded, ProfileDeleted, ProfileRefreshed, ProfileIndexChange };

}  // namespace wiz::wlan
