#include "sim/box_status_page.h"

#include <utility>
#include <vector>

namespace wiz::sim {

std::string DefaultBoxStatusPage(bool line_up, bool internet_up) {
    const char* on_off_internet = internet_up ? "on" : "off";
    // Amber: the line is up but the Internet is not allowed through it.
    const char* amber = line_up && !internet_up ? "on" : "off";
    const std::vector<std::pair<std::string, std::string>> values = {
        {"sSysContact", "Pellbox THD"},
        {"sSysName", "Pellbox THD"},
        {"sSysLocation", "Maison"},
        {"sSysDescr", "Pellbox THD cable modem and wireless router"},
        {"sSysObjectID", "1.3.6.1.4.1.4491.2.4.1"},
        {"sHwVer", "2.1"},
        {"sSwVer", "THD-4.12.7"},
        {"sSysUptime", "0 days 02h:14m:37s"},
        {"sCurrentSysTime", "2011-06-14 10:32:05"},
        {"sLedGetStatus", std::string("ledpower,on;ledinternet,") + on_off_internet + ";ledinternetamber," + amber +
                              ";ledwlan,on;ledvoip1,off;ledvoip2,off;ledlan1,on;ledlan2,off;ledlan3,off;ledlan4,off"},
        {"sInternetConnectivityState", internet_up ? "Allowed" : "NotAllowed"},
        {"sCmConnectivityState", line_up ? "Operational" : "NotSynchronized"},
        {"sDSChannel0", line_up ? "1,402000000,QAM256,-2.1,38.9,Locked,0,0" : "1,0,Unknown,0,0,NotLocked,0,0"},
        {"sDSChannel1", line_up ? "2,410000000,QAM256,-1.8,39.2,Locked,0,0" : "2,0,Unknown,0,0,NotLocked,0,0"},
        {"sDSChannel2", line_up ? "3,418000000,QAM256,-1.5,39.0,Locked,0,0" : "3,0,Unknown,0,0,NotLocked,0,0"},
        {"sUSChannel", line_up ? "1,36000000,QAM64,44.5,5120,Ranged" : "1,0,Unknown,0,0,NotRanged"},
        {"iHttpWanPort", "8080"},
        {"iHttpLanPort", "80"},
        {"sCmCert", "Installed"},
        {"sCmMac", "00:1E:69:3F:7C:01"},
        {"sMtaMac", "00:1E:69:3F:7C:02"},
        {"sWanMac", "00:1E:69:3F:7C:03"},
        {"sLanMac", "00:1E:69:3F:7C:04"},
        {"sUsbMac", "00:1E:69:3F:7C:05"},
        {"sCmIp", line_up ? "10.84.12.77" : "0.0.0.0"},
        {"sMtaIp", line_up ? "10.92.3.18" : "0.0.0.0"},
        {"sWanIp", internet_up ? "82.64.118.23" : "0.0.0.0"},
        {"sLanIp", "192.168.1.254"},
        {"sWifiX1Ip", "192.168.2.254"},
        {"sWifiX2Ip", "0.0.0.0"},
        {"sWifiX3Ip", "0.0.0.0"},
        {"sDmzIp", "0.0.0.0"},
        {"sWanDefaultGw", internet_up ? "82.64.118.1" : "0.0.0.0"},
        {"sWanDns", internet_up ? "89.2.0.1,89.2.0.2" : ""},
        {"sNetworkSetting", "DHCP"},
        {"iAutoDns", "1"},
        {"sManullyDns", ""},
        {"sStaticIp", ""},
        {"iAllowPingWan", "0"},
        {"sWifiStandard", "802.11b/g"},
        {"iWifiChannel", "0"},
        {"iWifiCurrentChannel", "6"},
        {"sWiFiACL", ""},
        {"iWifiEnabled", "1"},
        {"sWifiESSID", "Pellbox_3F7C"},
        {"iWifiHideSSID", "0"},
        {"sWifiBeaconType", "WPA"},
        {"sWifiWEPEncryption", "None"},
        {"sWifiWEPKey1", "9E41C07B3A"},
        {"sWifiWPAEncryption", "TKIP"},
        {"sWifiWPADefaultKey", "4C8E1F6A92D3B7"},
        {"iWifiACLEnable", "0"},
        {"iWifiX1Enabled", "1"},
        {"sWifiX1ESSID", "Pellbox_Invite"},
        {"iWifiX1HideSSID", "0"},
        {"sWifiX1BeaconType", "WPA"},
        {"sWifiX1WEPEncryption", "None"},
        {"sWifiX1WEPKey1", "5D2B8F1E60"},
        {"sWifiX1WPAEncryption", "TKIP"},
        {"sWifiX1WPADefaultKey", "invite-K7q2Xm9w"},
        {"iWifiX1ACLEnable", "0"},
        {"iWifiX1DhcpEnable", "1"},
        {"sWifiX1DhcpPool", "192.168.2.10,192.168.2.50"},
        {"iLanDhcpEnable", "1"},
        {"sLanDhcpPool", "192.168.1.10,192.168.1.100"},
        {"sLanDhcpLeaseInfo", "PC-SALON,192.168.1.10,00:0C:29:4A:11:B2,86400"},
        {"sLanDhcpReserveLeaseInfo", ""},
    };
    std::string page =
        "<html>\n"
        "<head>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
        "<title>Pellbox THD - Etat</title>\n"
        "<script type=\"text/javascript\">\n";
    for (const auto& [name, value] : values) page += name + " = '" + value + "';\n";
    page +=
        "</script>\n"
        "</head>\n"
        "<body>\n"
        "<h1>Pellbox THD</h1>\n"
        "<p>Etat de la ligne : ";
    page += line_up ? "en service" : "hors service";
    page += "<br>\nInternet : ";
    page += internet_up ? "disponible" : "indisponible";
    page +=
        "</p>\n"
        "</body>\n"
        "</html>\n";
    return page;
}

}  // namespace wiz::sim
