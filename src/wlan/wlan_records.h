#pragma once
// The parts of the Native Wi-Fi structures that the WLAN layer's trace
// texts show, as plain records: the Windows side copies its structures into
// them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wiz::wlan {

struct TWlanSsid {
    std::uint32_t length = 0;  // bytes used; more than 32 counts as 32
    std::array<std::uint8_t, 32> bytes{};
};

using TWlanMacAddress = std::array<std::uint8_t, 6>;

struct TWlanInterfaceInfo {
    std::string guid;  // "{...}"
    std::string description;
    std::uint32_t state = 0;  // WLAN_INTERFACE_STATE
};

struct TWlanAvailableNetwork {
    std::string profile_name;
    TWlanSsid ssid;
    std::uint32_t bss_type = 0;
    std::uint32_t bssid_count = 0;
    bool connectable = false;
    std::uint32_t not_connectable_reason = 0;  // WLAN_REASON_CODE
    std::vector<std::uint32_t> phy_types;
    bool more_phy_types = false;
    std::uint32_t signal_quality = 0;  // 0 to 100
    bool security_enabled = false;
    std::uint32_t default_auth_algorithm = 0;
    std::uint32_t default_cipher_algorithm = 0;
    std::uint32_t flags = 0;
};

// Rates in units of 0.5 Mb/s; bit 15 marks a basic rate.
struct TWlanRateSet {
    std::vector<std::uint16_t> rates;
};

struct TWlanBssEntry {
    TWlanSsid ssid;
    TWlanMacAddress bssid{};
    std::int32_t rssi = 0;  // dBm
    std::uint32_t link_quality = 0;
    std::uint16_t beacon_period = 0;
    std::uint64_t timestamp = 0;
    std::uint64_t host_timestamp = 0;
    std::uint16_t capability = 0;
    std::uint32_t center_frequency = 0;  // kHz
    TWlanRateSet rate_set;
};

struct TWlanProfileInfo {
    std::string name;
    std::uint32_t flags = 0;  // bit 0 group policy, bit 1 per user
};

struct TWlanMacFrameStatistics {
    std::uint64_t transmitted = 0, received = 0, wep_excluded = 0, tkip_local_mic_failures = 0, tkip_replays = 0,
                  tkip_icv_errors = 0, ccmp_replays = 0, ccmp_decrypt_errors = 0, wep_undecryptable = 0,
                  wep_icv_errors = 0, decrypt_success = 0, decrypt_failure = 0;
};

struct TWlanPhyFrameStatistics {
    std::uint64_t transmitted = 0, multicast_transmitted = 0, failed = 0, retry = 0, multiple_retry = 0,
                  ack_failure = 0, received = 0, multicast_received = 0, duplicate = 0, fcs_errors = 0;
};

struct TWlanStatistics {
    std::uint64_t four_way_handshake_failures = 0;
    std::uint64_t tkip_counter_measures_invoked = 0;
    TWlanMacFrameStatistics unicast;
    TWlanMacFrameStatistics multicast;
    std::vector<TWlanPhyFrameStatistics> phys;
};

}  // namespace wiz::wlan
