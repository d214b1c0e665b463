#pragma once
// What one parse of the box's status page gives: a field per key of the
// page, four channel records and the ten LED flags.
#include <array>
#include <string>
#include <vector>

namespace wiz::box {

// One channel ("sDSChannel0" .. "sUSChannel"): six or eight items.
struct TStreamData {
    std::array<std::string, 8> Fields;  // Fields[0] is item 1
};

struct TXBTHD_Data {
    std::string gItemSepChar;
    std::string gLineSepChar;
    std::string sSysContact;
    std::string sSysName, sSysLocation, sSysDescr;
    std::string sSysObjectID, sHwVer, sSwVer, sSysUptime, sCurrentSysTime;
    std::string sLedGetStatus;
    bool InternetAllowed = false;  // "sInternetConnectivityState"
    bool CmOperational = false;    // "sCmConnectivityState"
    TStreamData DSChannel0, DSChannel1, DSChannel2, USChannel;
    std::string iHttpWanPort, iHttpLanPort, sCmCert, sCmMac, sMtaMac, sWanMac, sLanMac, sUsbMac, sCmIp, sMtaIp, sWanIp,
        sLanIp, sWifiX1Ip, sWifiX2Ip, sWifiX3Ip, sDmzIp, sWanDefaultGw, sWanDns;
    bool NetworkDHCP = false;  // "sNetworkSetting"
    bool AutoDns = false;      // "iAutoDns"
    std::string sManullyDns, sStaticIp;
    bool AllowPingWan = false;  // "iAllowPingWan"
    std::string sWifiStandard, iWifiChannel, iWifiCurrentChannel, sWiFiACL;
    bool WifiEnabled = false;  // "iWifiEnabled"
    std::string sWifiESSID;
    bool WifiHideSSID = false;  // "iWifiHideSSID"
    std::string sWifiBeaconType, sWifiWEPEncryption, sWifiWEPKey1, sWifiWPAEncryption, sWifiWPADefaultKey;
    bool WifiACLEnable = false;  // "iWifiACLEnable"
    bool WifiX1Enabled = false;  // "iWifiX1Enabled"
    std::string sWifiX1ESSID;
    bool WifiX1HideSSID = false;  // "iWifiX1HideSSID"
    std::string sWifiX1BeaconType, sWifiX1WEPEncryption, sWifiX1WEPKey1, sWifiX1WPAEncryption, sWifiX1WPADefaultKey;
    bool WifiX1ACLEnable = false;   // "iWifiX1ACLEnable"
    bool WifiX1DhcpEnable = false;  // "iWifiX1DhcpEnable"
    std::string sWifiX1DhcpPool;
    bool LanDhcpEnable = false;  // "iLanDhcpEnable"
    std::string sLanDhcpPool, sLanDhcpLeaseInfo, sLanDhcpReserveLeaseInfo;

    // The LEDs, in the order of kLedNames: true when "on".
    std::array<bool, 10> Leds{};
};

inline constexpr std::array<const char*, 10> kLedNames = {"ledpower", "ledinternet", "ledinternetamber", "ledwlan",
                                                          "ledvoip1", "ledvoip2",    "ledlan1",          "ledlan2",
                                                          "ledlan3",  "ledlan4"};

// The keys of the page, in the order they are read, each with where it goes.
struct PageKey {
    enum class Kind { Text, Flag, Stream };
    const char* name;
    Kind kind;
    // Text: the default; Flag: the text that makes it true.
    const char* rule;
    std::string TXBTHD_Data::*text = nullptr;
    bool TXBTHD_Data::*flag = nullptr;
    TStreamData TXBTHD_Data::*stream = nullptr;
};

// Every key of the status page format, in order.
const std::vector<PageKey>& PageKeys();

// The names of the box's Wi-Fi keys among them.
inline constexpr std::array<const char*, 4> kWiFiKeyNames = {"sWifiWEPKey1", "sWifiWPADefaultKey", "sWifiX1WEPKey1",
                                                             "sWifiX1WPADefaultKey"};

}  // namespace wiz::box
