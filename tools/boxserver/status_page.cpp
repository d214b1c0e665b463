/*
 * Composes the status page as one string: a table of name and value pairs is written in table
 * order as script assignments in the head of an HTML page with an empty body. The two flags choose
 * the values that depend on the connection. The rest are constants, so equal flags give equal
 * text, uptime and clock entries included.
 */
#include "status_page.h"

#include <utility>
#include <vector>

namespace boxserver {

// The flags are independent. With line_up true and internet_up false, sCmConnectivityState is
// 'Operational' and sCmIp is filled, while sInternetConnectivityState is 'NotAllowed' and sWanIp,
// sWanDefaultGw and sWanDns are ''.
std::string StatusPage(bool line_up, bool internet_up) {
    // Goes into sLedGetStatus for ledinternet; ledinternetamber takes the opposite word, so
    // exactly one of the two is on. With internet_up false the value starts
    // ledpower,on;ledinternet,off;ledinternetamber,on.
    const char* on_off_internet = internet_up ? "on" : "off";
    // The names are literals, so pointers to them stay valid; the values are std::string because
    // the LED entry is joined at run time.
    const std::vector<std::pair<const char*, std::string>> values = {
        {"gItemSepChar", ","},
        {"gLineSepChar", ";"},
        {"sSysContact", "Pellbox THD"},
        {"sSysName", "Pellbox THD"},
        {"sSysLocation", "Maison"},
        {"sSysDescr", "Pellbox THD cable modem and router"},
        {"sSysObjectID", "1.3.6.1.4.1.4413.2.1"},
        {"sHwVer", "2.1"},
        {"sSwVer", "3.4.12"},
        {"sSysUptime", "0 days 01h:12m:45s"},
        {"sCurrentSysTime", "2026-12-15 10:00:00"},
        {"sLedGetStatus", std::string("ledpower,on;ledinternet,") + on_off_internet +
                              ";ledinternetamber," + (internet_up ? "off" : "on") +
                              ";ledwlan,on;ledvoip1,off;ledvoip2,off;ledlan1,on;ledlan2,off;ledlan3,off;ledlan4,off"},
        {"sInternetConnectivityState", internet_up ? "Allowed" : "NotAllowed"},
        {"sCmConnectivityState", line_up ? "Operational" : "NotSynchronized"},
        {"sDSChannel0", "1,Locked,QAM256,474000000,0.4,38.6"},
        {"sDSChannel1", "2,Locked,QAM256,482000000,0.2,38.4"},
        {"sDSChannel2", "3,Locked,QAM256,490000000,0.1,38.5"},
        {"sUSChannel", "1,Locked,QAM64,37000000,44.0,5120,ATDMA,3"},
        {"iHttpWanPort", "8080"},
        {"iHttpLanPort", "80"},
        {"sCmCert", "Installed"},
        {"sCmMac", "00:1A:2B:3C:4D:01"},
        {"sMtaMac", "00:1A:2B:3C:4D:02"},
        {"sWanMac", "00:1A:2B:3C:4D:03"},
        {"sLanMac", "00:1A:2B:3C:4D:04"},
        {"sUsbMac", "00:1A:2B:3C:4D:05"},
        {"sCmIp", line_up ? "10.20.30.40" : ""},
        {"sMtaIp", ""},
        {"sWanIp", internet_up ? "198.51.100.23" : ""},
        {"sLanIp", "192.168.1.254"},
        {"sWifiX1Ip", ""},
        {"sWifiX2Ip", ""},
        {"sWifiX3Ip", ""},
        {"sDmzIp", ""},
        {"sWanDefaultGw", internet_up ? "198.51.100.1" : ""},
        {"sWanDns", internet_up ? "198.51.100.53" : ""},
        {"sNetworkSetting", "DHCP"},
        {"iAutoDns", "1"},
        {"sManullyDns", ""},
        {"sStaticIp", ""},
        {"iAllowPingWan", "0"},
        {"sWifiStandard", "802.11bg"},
        {"iWifiChannel", "0"},
        {"iWifiCurrentChannel", "6"},
        {"sWiFiACL", ""},
        {"iWifiEnabled", "1"},
        {"sWifiESSID", "Pellbox_1A2B"},
        {"iWifiHideSSID", "0"},
        {"sWifiBeaconType", "WPA"},
        {"sWifiWEPEncryption", "None"},
        {"sWifiWEPKey1", "0000000000"},
        {"sWifiWPAEncryption", "TKIP"},
        {"sWifiWPADefaultKey", "cle-de-demonstration"},
        {"iWifiACLEnable", "0"},
        {"iWifiX1Enabled", "0"},
        {"sWifiX1ESSID", ""},
        {"iWifiX1HideSSID", "0"},
        {"sWifiX1BeaconType", ""},
        {"sWifiX1WEPEncryption", ""},
        {"sWifiX1WEPKey1", ""},
        {"sWifiX1WPAEncryption", ""},
        {"sWifiX1WPADefaultKey", ""},
        {"iWifiX1ACLEnable", "0"},
        {"iWifiX1DhcpEnable", "0"},
        {"sWifiX1DhcpPool", ""},
        {"iLanDhcpEnable", "1"},
        {"sLanDhcpPool", "192.168.1.10,192.168.1.100"},
        {"sLanDhcpLeaseInfo", "86400"},
        {"sLanDhcpReserveLeaseInfo", ""},
    };
    std::string page =
        "<html>\n<head>\n<title>Pellbox THD</title>\n"
        "<script language=\"javascript\">\n";
    // Values go between single quotes without escaping, so a table value must hold no apostrophe,
    // backslash or line break. Numbers are quoted too: iHttpLanPort becomes iHttpLanPort = '80';
    // and a script reads it as a string.
    for (const auto& [name, value] : values) page += std::string(name) + " = '" + value + "';\n";
    page += "</script>\n</head>\n<body></body>\n</html>\n";
    return page;
}

}  // namespace boxserver
