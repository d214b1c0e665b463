#pragma once
// The Native Wi-Fi structures the WLAN layer reads, as plain records: the
// Windows side copies the system's structures into them (and frees the
// system's buffers at once), the simulated side fills them from its radio.
// Texts are UTF-8; an interface GUID is its text with braces, upper case.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wiz::platform {

struct WlanSsid {
    std::uint32_t length = 0;  // bytes used; more than 32 counts as 32
    std::array<std::uint8_t, 32> bytes{};
};

using WlanMacAddress = std::array<std::uint8_t, 6>;

// WLAN_INTERFACE_STATE values.
inline constexpr std::uint32_t kWlanInterfaceNotReady = 0;
inline constexpr std::uint32_t kWlanInterfaceConnected = 1;
inline constexpr std::uint32_t kWlanInterfaceDisconnected = 4;

struct WlanInterfaceInfo {
    std::string guid;  // "{...}"
    std::string description;
    std::uint32_t state = kWlanInterfaceNotReady;
};

// WLAN_AVAILABLE_NETWORK flags.
inline constexpr std::uint32_t kWlanNetworkConnected = 1;
inline constexpr std::uint32_t kWlanNetworkHasProfile = 2;

struct WlanAvailableNetwork {
    std::string profile_name;
    WlanSsid ssid;
    std::uint32_t bss_type = 0;  // DOT11_BSS_TYPE
    std::uint32_t bssid_count = 0;
    bool connectable = false;
    std::uint32_t not_connectable_reason = 0;  // WLAN_REASON_CODE
    std::vector<std::uint32_t> phy_types;      // at most 8
    bool more_phy_types = false;
    std::uint32_t signal_quality = 0;  // 0 to 100
    bool security_enabled = false;
    std::uint32_t default_auth_algorithm = 0;
    std::uint32_t default_cipher_algorithm = 0;
    std::uint32_t flags = 0;
};

// Rates in units of 0.5 Mb/s; bit 15 marks a basic rate.
struct WlanRateSet {
    std::vector<std::uint16_t> rates;
};

struct WlanBssEntry {
    WlanSsid ssid;
    WlanMacAddress bssid{};
    std::uint32_t bss_type = 0;
    std::int32_t rssi = 0;  // dBm
    std::uint32_t link_quality = 0;
    std::uint16_t beacon_period = 0;
    std::uint64_t timestamp = 0;
    std::uint64_t host_timestamp = 0;
    std::uint16_t capability = 0;
    std::uint32_t center_frequency = 0;  // kHz
    WlanRateSet rate_set;
};

// WLAN_PROFILE_INFO flags.
inline constexpr std::uint32_t kWlanProfileGroupPolicy = 1;
inline constexpr std::uint32_t kWlanProfileUser = 2;

struct WlanProfileInfo {
    std::string name;
    std::uint32_t flags = 0;
};

struct WlanMacFrameStatistics {
    std::uint64_t transmitted = 0, received = 0, wep_excluded = 0, tkip_local_mic_failures = 0, tkip_replays = 0,
                  tkip_icv_errors = 0, ccmp_replays = 0, ccmp_decrypt_errors = 0, wep_undecryptable = 0,
                  wep_icv_errors = 0, decrypt_success = 0, decrypt_failure = 0;
};

struct WlanPhyFrameStatistics {
    std::uint64_t transmitted = 0, multicast_transmitted = 0, failed = 0, retry = 0, multiple_retry = 0,
                  ack_failure = 0, received = 0, multicast_received = 0, duplicate = 0, fcs_errors = 0;
};

struct WlanStatistics {
    std::uint64_t four_way_handshake_failures = 0;
    std::uint64_t tkip_counter_measures_invoked = 0;
    WlanMacFrameStatistics unicast;
    WlanMacFrameStatistics multicast;
    std::vector<WlanPhyFrameStatistics> phys;
};

// WLAN_CONNECTION_ATTRIBUTES: the current connection of an interface.
struct WlanConnectionAttributes {
    std::uint32_t state = kWlanInterfaceDisconnected;
    std::uint32_t connection_mode = 0;  // WLAN_CONNECTION_MODE
    std::string profile_name;
    WlanSsid ssid;
    std::uint32_t bss_type = 0;
    WlanMacAddress bssid{};
    std::uint32_t phy_type = 0;  // DOT11_PHY_TYPE
    std::uint32_t phy_index = 0;
    std::uint32_t signal_quality = 0;
    std::uint32_t rx_rate = 0;  // kb/s
    std::uint32_t tx_rate = 0;
    bool security_enabled = false;
    bool one_x_enabled = false;
    std::uint32_t auth_algorithm = 0;
    std::uint32_t cipher_algorithm = 0;
};

// DOT11_RADIO_STATE values.
inline constexpr std::uint32_t kDot11RadioStateUnknown = 0;
inline constexpr std::uint32_t kDot11RadioStateOn = 1;
inline constexpr std::uint32_t kDot11RadioStateOff = 2;

struct WlanPhyRadioState {
    std::uint32_t phy_index = 0;
    std::uint32_t software_state = kDot11RadioStateUnknown;
    std::uint32_t hardware_state = kDot11RadioStateUnknown;
};

struct WlanRadioState {
    std::vector<WlanPhyRadioState> phys;
};

}  // namespace wiz::platform
