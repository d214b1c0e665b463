#pragma once
// The Native Wi-Fi structures as trace texts: lines joined with CR LF, the
// lines under the first one indented by four spaces and introduced by "- ".
#include <string>

#include "wlan/wlan_records.h"

namespace wiz::wlan {

// Its bytes as characters, at most 32.
std::string DOT11_SSIDToStr(const TWlanSsid& ssid);
// "00:1A:2B:3C:4D:5E".
std::string DOT11_MAC_ADDRESSToStr(const TWlanMacAddress& mac);
// "[erp,ofdm]".
std::string PHYTypeListToStr(const std::vector<std::uint32_t>& phy_types);
std::string WLAN_INTERFACE_INFOToStr(const TWlanInterfaceInfo& info);
std::string WLAN_AVAILABLE_NETWORKToStr(const TWlanAvailableNetwork& network);
// "[1Mb/s (Basic Rate), 5.5Mb/s, 54Mb/s]"; with `detailed`, then each rate's
// raw value after "     - Extended Info : ".
std::string WLAN_RATE_SETToStr(const TWlanRateSet& rate_set, bool detailed = false);
std::string WLAN_BSS_ENTRYToStr(const TWlanBssEntry& entry);
std::string WLAN_PROFILE_INFOToStr(const TWlanProfileInfo& info);
std::string WLAN_STATISTICSToStr(const TWlanStatistics& statistics);

}  // namespace wiz::wlan
