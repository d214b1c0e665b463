#include "wlan/wlan_record_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "wlan/wlan_codes.h"

namespace wiz::wlan {

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr std::size_t kSsidMaxBytes = 32;

// A line under the first one.
std::string Sub(const std::string& label, const std::string& value) {
    return std::string(kCrLf) + "    - " + label + " : " + value;
}

// A heading line under the first one, for the lines of a group that follow it.
std::string SubTitle(const std::string& label) { return std::string(kCrLf) + "    - " + label; }

std::string Num(std::uint64_t value) { return std::to_string(value); }
std::string SignedNum(std::int64_t value) { return std::to_string(value); }
std::string YesNo(bool value) { return value ? "True" : "False"; }

std::uint32_t SsidLength(const TWlanSsid& ssid) {
    return std::min<std::uint32_t>(ssid.length, static_cast<std::uint32_t>(kSsidMaxBytes));
}

// Half-megabit units as "5.5" or "54".
std::string HalfMegabits(std::uint32_t units) {
    std::string text = std::to_string(units / 2);
    if (units % 2) text += ".5";
    return text;
}

std::string MacCounters(const std::string& title, const TWlanMacFrameStatistics& s) {
    return SubTitle(title) + Sub("Transmitted", Num(s.transmitted)) + Sub("Received", Num(s.received)) +
           Sub("WEP Excluded", Num(s.wep_excluded)) + Sub("TKIP Local MIC Failures", Num(s.tkip_local_mic_failures)) +
           Sub("TKIP Replays", Num(s.tkip_replays)) + Sub("TKIP ICV Errors", Num(s.tkip_icv_errors)) +
           Sub("CCMP Replays", Num(s.ccmp_replays)) + Sub("CCMP Decrypt Errors", Num(s.ccmp_decrypt_errors)) +
           Sub("WEP Undecryptable", Num(s.wep_undecryptable)) + Sub("WEP ICV Errors", Num(s.wep_icv_errors)) +
           Sub("Decrypt Success", Num(s.decrypt_success)) + Sub("Decrypt Failure", Num(s.decrypt_failure));
}

std::string PhyCounters(std::size_t index, const TWlanPhyFrameStatistics& s) {
    return SubTitle("PHY " + Num(index)) + Sub("Transmitted", Num(s.transmitted)) +
           Sub("Multicast Transmitted", Num(s.multicast_transmitted)) + Sub("Failed", Num(s.failed)) +
           Sub("Retry", Num(s.retry)) + Sub("Multiple Retry", Num(s.multiple_retry)) +
           Sub("ACK Failure", Num(s.ack_failure)) + Sub("Received", Num(s.received)) +
           Sub("Multicast Received", Num(s.multicast_received)) + Sub("Duplicate", Num(s.duplicate)) +
           Sub("FCS Errors", Num(s.fcs_errors));
}

}  // namespace

std::string DOT11_SSIDToStr(const TWlanSsid& ssid) {
    return std::string(ssid.bytes.begin(), ssid.bytes.begin() + SsidLength(ssid));
}

std::string DOT11_MAC_ADDRESSToStr(const TWlanMacAddress& mac) {
    std::string out;
    for (std::size_t i = 0; i < mac.size(); ++i) {
        if (i) out += ':';
        out += HexDigits(mac[i], 2);
    }
    return out;
}

std::string PHYTypeListToStr(const std::vector<std::uint32_t>& phy_types) {
    std::string out = "[";
    for (std::size_t i = 0; i < phy_types.size(); ++i) {
        if (i) out += ',';
        out += DOT11_PHY_TYPEToStr(phy_types[i]);
    }
    return out + "]";
}

std::string WLAN_INTERFACE_INFOToStr(const TWlanInterfaceInfo& info) {
    return "Description : " + info.description + Sub("GUID", info.guid) +
           Sub("State", WLAN_INTERFACE_STATEToStr(info.state));
}

std::string WLAN_AVAILABLE_NETWORKToStr(const TWlanAvailableNetwork& n) {
    return "SSID : " + DOT11_SSIDToStr(n.ssid) + Sub("SSID Length", Num(SsidLength(n.ssid))) +
           Sub("Profile Name", n.profile_name) + Sub("BSS Type", DOT11_BSS_TYPEToStr(n.bss_type)) +
           Sub("Number of BSSIDs", Num(n.bssid_count)) + Sub("Connectable", YesNo(n.connectable)) +
           Sub("Not Connectable Reason", WLAN_REASON_CODEToStr(n.not_connectable_reason)) +
           Sub("Number of PHY Types", Num(n.phy_types.size())) + Sub("PHY Types", PHYTypeListToStr(n.phy_types)) +
           Sub("Signal Quality", Num(n.signal_quality)) + Sub("More PHY Types", YesNo(n.more_phy_types)) +
           Sub("Security Enabled", YesNo(n.security_enabled)) +
           Sub("Flags", "$" + HexDigits(n.flags, 8) + " (" + Num(n.flags) + ")") +
           Sub("Default Auth Algorithm", DOT11_AUTH_ALGORITHMToStr(n.default_auth_algorithm)) +
           Sub("Default Cipher Algorithm", DOT11_CIPHER_ALGORITHMToStr(n.default_cipher_algorithm));
}

std::string WLAN_RATE_SETToStr(const TWlanRateSet& rate_set, bool detailed) {
    constexpr std::uint16_t kBasicRate = 0x8000;
    std::string out = "[";
    std::string details;
    for (std::size_t i = 0; i < rate_set.rates.size(); ++i) {
        const std::uint16_t rate = rate_set.rates[i];
        if (i) {
            out += ", ";
            details += ", ";
        }
        out += HalfMegabits(rate & ~kBasicRate) + "Mb/s";
        if (rate & kBasicRate) out += " (Basic Rate)";
        details += "$" + HexDigits(rate, 4);
    }
    out += "]";
    if (detailed) out += std::string(kCrLf) + "     - Extended Info : " + details;
    return out;
}

std::string WLAN_BSS_ENTRYToStr(const TWlanBssEntry& e) {
    return "SSID : " + DOT11_SSIDToStr(e.ssid) + Sub("SSID Length", Num(SsidLength(e.ssid))) +
           Sub("BSSID", DOT11_MAC_ADDRESSToStr(e.bssid)) + Sub("RSSI", SignedNum(e.rssi) + " dBm") +
           Sub("Link Quality", Num(e.link_quality)) + Sub("Beacon Period", Num(e.beacon_period)) +
           Sub("Timestamp", Num(e.timestamp)) + Sub("Host Timestamp", Num(e.host_timestamp)) +
           Sub("Capability Information",
               Num(e.capability) + " ($" + HexDigits(e.capability, 4) + ") " + CapabilityToPHYText(e.capability)) +
           Sub("Center Frequency", Num(e.center_frequency) + " kHz") +
           Sub("Channel", Num(FrequencyToChannel(e.center_frequency))) +
           Sub("Rate Set", WLAN_RATE_SETToStr(e.rate_set));
}

std::string WLAN_PROFILE_INFOToStr(const TWlanProfileInfo& info) {
    return "Name : " + info.name + Sub("Flags", "$" + HexDigits(info.flags, 8)) +
           Sub("Group Policy", YesNo(info.flags & 1u)) + Sub("User", YesNo(info.flags & 2u));
}

std::string WLAN_STATISTICSToStr(const TWlanStatistics& s) {
    std::string out = "Four Way Handshake Failures : " + Num(s.four_way_handshake_failures) +
                      Sub("TKIP Counter Measures Invoked", Num(s.tkip_counter_measures_invoked)) +
                      Sub("Number of PHYs", Num(s.phys.size())) + MacCounters("Unicast Counters", s.unicast) +
                      MacCounters("Multicast Counters", s.multicast);
    for (std::size_t i = 0; i < s.phys.size(); ++i) out += PhyCounters(i, s.phys[i]);
    return out;
}

}  // namespace wiz::wlan
