#pragma once
// The Native Wi-Fi structures under the WLAN layer's names: the records the
// platform's WLAN slice fills (platform/wlan_types.h).
#include "platform/wlan_types.h"

namespace wiz::wlan {

using TWlanSsid = platform::WlanSsid;
using TWlanMacAddress = platform::WlanMacAddress;
using TWlanInterfaceInfo = platform::WlanInterfaceInfo;
using TWlanAvailableNetwork = platform::WlanAvailableNetwork;
using TWlanRateSet = platform::WlanRateSet;
using TWlanBssEntry = platform::WlanBssEntry;
using TWlanProfileInfo = platform::WlanProfileInfo;
using TWlanMacFrameStatistics = platform::WlanMacFrameStatistics;
using TWlanPhyFrameStatistics = platform::WlanPhyFrameStatistics;
using TWlanStatistics = platform::WlanStatistics;
using TWlanConnectionAttributes = platform::WlanConnectionAttributes;
using TWlanRadioState = platform::WlanRadioState;

}  // namespace wiz::wlan
