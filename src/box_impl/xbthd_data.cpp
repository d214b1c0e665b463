#include "box_impl/xbthd_data.h"

namespace wiz::box {

namespace {

using D = TXBTHD_Data;
using K = PageKey::Kind;

PageKey Text(const char* name, std::string D::*field, const char* fallback = "") {
    return {name, K::Text, fallback, field, nullptr, nullptr};
}
PageKey Flag(const char* name, bool D::*field, const char* when) {
    return {name, K::Flag, when, nullptr, field, nullptr};
}
PageKey Stream(const char* name, TStreamData D::*field) { return {name, K::Stream, "", nullptr, nullptr, field}; }

}  // namespace

const std::vector<PageKey>& PageKeys() {
    static const std::vector<PageKey> keys = {
        Text("gItemSepChar", &D::gItemSepChar, ","),
        Text("gLineSepChar", &D::gLineSepChar, ";"),
        Text("sSysContact", &D::sSysContact, "Pellbox THD"),
        Text("sSysName", &D::sSysName, "<?>"),
        Text("sSysLocation", &D::sSysLocation, "<?>"),
        Text("sSysDescr", &D::sSysDescr, "<?>"),
        Text("sSysObjectID", &D::sSysObjectID),
        Text("sHwVer", &D::sHwVer),
        Text("sSwVer", &D::sSwVer),
        Text("sSysUptime", &D::sSysUptime),
        Text("sCurrentSysTime", &D::sCurrentSysTime),
        Text("sLedGetStatus", &D::sLedGetStatus),
        Flag("sInternetConnectivityState", &D::InternetAllowed, "Allowed"),
        Flag("sCmConnectivityState", &D::CmOperational, "Operational"),
        Stream("sDSChannel0", &D::DSChannel0),
        Stream("sDSChannel1", &D::DSChannel1),
        Stream("sDSChannel2", &D::DSChannel2),
        Stream("sUSChannel", &D::USChannel),
        Text("iHttpWanPort", &D::iHttpWanPort),
        Text("iHttpLanPort", &D::iHttpLanPort),
        Text("sCmCert", &D::sCmCert),
        Text("sCmMac", &D::sCmMac),
        Text("sMtaMac", &D::sMtaMac),
        Text("sWanMac", &D::sWanMac),
        Text("sLanMac", &D::sLanMac),
        Text("sUsbMac", &D::sUsbMac),
        Text("sCmIp", &D::sCmIp),
        Text("sMtaIp", &D::sMtaIp),
        Text("sWanIp", &D::sWanIp),
        Text("sLanIp", &D::sLanIp),
        Text("sWifiX1Ip", &D::sWifiX1Ip),
        Text("sWifiX2Ip", &D::sWifiX2Ip),
        Text("sWifiX3Ip", &D::sWifiX3Ip),
        Text("sDmzIp", &D::sDmzIp),
        Text("sWanDefaultGw", &D::sWanDefaultGw),
        Text("sWanDns", &D::sWanDns),
        Flag("sNetworkSetting", &D::NetworkDHCP, "DHCP"),
        Flag("iAutoDns", &D::AutoDns, "1"),
        Text("sManullyDns", &D::sManullyDns),
        Text("sStaticIp", &D::sStaticIp),
        Flag("iAllowPingWan", &D::AllowPingWan, "1"),
        Text("sWifiStandard", &D::sWifiStandard),
        Text("iWifiChannel", &D::iWifiChannel),
        Text("iWifiCurrentChannel", &D::iWifiCurrentChannel),
        Text("sWiFiACL", &D::sWiFiACL),
        Flag("iWifiEnabled", &D::WifiEnabled, "1"),
        Text("sWifiESSID", &D::sWifiESSID),
        Flag("iWifiHideSSID", &D::WifiHideSSID, "1"),
        Text("sWifiBeaconType", &D::sWifiBeaconType),
        Text("sWifiWEPEncryption", &D::sWifiWEPEncryption),
        Text("sWifiWEPKey1", &D::sWifiWEPKey1),
        Text("sWifiWPAEncryption", &D::sWifiWPAEncryption),
        Text("sWifiWPADefaultKey", &D::sWifiWPADefaultKey),
        Flag("iWifiACLEnable", &D::WifiACLEnable, "1"),
        Flag("iWifiX1Enabled", &D::WifiX1Enabled, "1"),
        Text("sWifiX1ESSID", &D::sWifiX1ESSID),
        Flag("iWifiX1HideSSID", &D::WifiX1HideSSID, "1"),
        Text("sWifiX1BeaconType", &D::sWifiX1BeaconType),
        Text("sWifiX1WEPEncryption", &D::sWifiX1WEPEncryption),
        Text("sWifiX1WEPKey1", &D::sWifiX1WEPKey1),
        Text("sWifiX1WPAEncryption", &D::sWifiX1WPAEncryption),
        Text("sWifiX1WPADefaultKey", &D::sWifiX1WPADefaultKey),
        Flag("iWifiX1ACLEnable", &D::WifiX1ACLEnable, "1"),
        Flag("iWifiX1DhcpEnable", &D::WifiX1DhcpEnable, "1"),
        Text("sWifiX1DhcpPool", &D::sWifiX1DhcpPool),
        Flag("iLanDhcpEnable", &D::LanDhcpEnable, "1"),
        Text("sLanDhcpPool", &D::sLanDhcpPool),
        Text("sLanDhcpLeaseInfo", &D::sLanDhcpLeaseInfo),
        Text("sLanDhcpReserveLeaseInfo", &D::sLanDhcpReserveLeaseInfo),
    };
    return keys;
}

}  // namespace wiz::box
