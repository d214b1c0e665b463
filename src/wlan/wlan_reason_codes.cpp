// The reason codes of the Native Wi-Fi interface, by range: auto
// configuration, its connections, the media-specific module and its
// connections, the profile, the module's security and its connections.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "wlan/wlan_codes.h"

namespace wiz::wlan {

namespace {

constexpr std::uint32_t kAcBase = 0x20000;
constexpr std::uint32_t kAcConnectBase = 0x28000;
constexpr std::uint32_t kMsmBase = 0x30000;
constexpr std::uint32_t kMsmConnectBase = 0x38000;
constexpr std::uint32_t kMsmSecBase = 0x40000;
constexpr std::uint32_t kMsmSecConnectBase = 0x48000;
constexpr std::uint32_t kProfileBase = 0x80000;

struct Reason {
    std::uint32_t code;
    const char* name;
    const char* meaning;
};

constexpr Reason kReasons[] = {
    {0, "WLAN_REASON_CODE_SUCCESS", "The operation succeeds."},
    {0x10001, "WLAN_REASON_CODE_UNKNOWN", "The reason for failure is unknown."},

    {kAcBase + 1, "WLAN_REASON_CODE_NETWORK_NOT_COMPATIBLE", "The wireless network is not compatible."},
    {kAcBase + 2, "WLAN_REASON_CODE_PROFILE_NOT_COMPATIBLE", "The wireless network profile is not compatible."},

    {kAcConnectBase + 1, "WLAN_REASON_CODE_NO_AUTO_CONNECTION", "The profile specifies no automatic connection."},
    {kAcConnectBase + 2, "WLAN_REASON_CODE_NOT_VISIBLE", "The wireless network is not visible."},
    {kAcConnectBase + 3, "WLAN_REASON_CODE_GP_DENIED", "The wireless network is blocked by group policy."},
    {kAcConnectBase + 4, "WLAN_REASON_CODE_USER_DENIED", "The wireless network is blocked by the user."},
    {kAcConnectBase + 5, "WLAN_REASON_CODE_BSS_TYPE_NOT_ALLOWED", "The BSS type is not allowed on this adapter."},
    {kAcConnectBase + 6, "WLAN_REASON_CODE_IN_FAILED_LIST", "The wireless network is in the failed list."},
    {kAcConnectBase + 7, "WLAN_REASON_CODE_IN_BLOCKED_LIST", "The wireless network is in the blocked list."},
    {kAcConnectBase + 8, "WLAN_REASON_CODE_SSID_LIST_TOO_LONG", "The SSID list is longer than the adapter supports."},
    {kAcConnectBase + 9, "WLAN_REASON_CODE_CONNECT_CALL_FAIL", "The connect call of the MSM failed."},
    {kAcConnectBase + 10, "WLAN_REASON_CODE_SCAN_CALL_FAIL", "The scan call of the MSM failed."},
    {kAcConnectBase + 11, "WLAN_REASON_CODE_NETWORK_NOT_AVAILABLE", "The network is not available."},
    {kAcConnectBase + 12, "WLAN_REASON_CODE_PROFILE_CHANGED_OR_DELETED",
     "The profile was changed or deleted before the connection was established."},
    {kAcConnectBase + 13, "WLAN_REASON_CODE_KEY_MISMATCH", "The profile key does not match the network key."},
    {kAcConnectBase + 14, "WLAN_REASON_CODE_USER_NOT_RESPOND", "The user is not responding."},

    {kMsmBase + 1, "WLAN_REASON_CODE_UNSUPPORTED_SECURITY_SET_BY_OS",
     "The security settings are not supported by the operating system."},
    {kMsmBase + 2, "WLAN_REASON_CODE_UNSUPPORTED_SECURITY_SET", "The security settings are not supported."},
    {kMsmBase + 3, "WLAN_REASON_CODE_BSS_TYPE_UNMATCH", "The BSS type does not match."},
    {kMsmBase + 4, "WLAN_REASON_CODE_PHY_TYPE_UNMATCH", "The PHY type does not match."},
    {kMsmBase + 5, "WLAN_REASON_CODE_DATARATE_UNMATCH", "The data rate does not match."},

    {kMsmConnectBase + 1, "WLAN_REASON_CODE_USER_CANCELLED", "The user cancelled the connection."},
    {kMsmConnectBase + 2, "WLAN_REASON_CODE_ASSOCIATION_FAILURE", "The association failed."},
    {kMsmConnectBase + 3, "WLAN_REASON_CODE_ASSOCIATION_TIMEOUT", "The association timed out."},
    {kMsmConnectBase + 4, "WLAN_REASON_CODE_PRE_SECURITY_FAILURE", "The pre-security step failed."},
    {kMsmConnectBase + 5, "WLAN_REASON_CODE_START_SECURITY_FAILURE", "The start of security failed."},
    {kMsmConnectBase + 6, "WLAN_REASON_CODE_SECURITY_FAILURE", "The security failed."},
    {kMsmConnectBase + 7, "WLAN_REASON_CODE_SECURITY_TIMEOUT", "The security timed out."},
    {kMsmConnectBase + 8, "WLAN_REASON_CODE_ROAMING_FAILURE", "The roaming failed."},
    {kMsmConnectBase + 9, "WLAN_REASON_CODE_ROAMING_SECURITY_FAILURE", "The security of the roaming failed."},
    {kMsmConnectBase + 10, "WLAN_REASON_CODE_ADHOC_SECURITY_FAILURE", "The security of the ad hoc network failed."},
    {kMsmConnectBase + 11, "WLAN_REASON_CODE_DRIVER_DISCONNECTED", "The driver disconnected."},
    {kMsmConnectBase + 12, "WLAN_REASON_CODE_DRIVER_OPERATION_FAILURE", "An operation of the driver failed."},
    {kMsmConnectBase + 13, "WLAN_REASON_CODE_IHV_NOT_AVAILABLE", "The IHV service is not available."},
    {kMsmConnectBase + 14, "WLAN_REASON_CODE_IHV_NOT_RESPONDING", "The IHV service is not responding."},
    {kMsmConnectBase + 15, "WLAN_REASON_CODE_DISCONNECT_TIMEOUT", "The disconnection timed out."},
    {kMsmConnectBase + 16, "WLAN_REASON_CODE_INTERNAL_FAILURE", "An internal failure occurred."},
    {kMsmConnectBase + 17, "WLAN_REASON_CODE_UI_REQUEST_TIMEOUT", "The request to the user interface timed out."},
    {kMsmConnectBase + 18, "WLAN_REASON_CODE_TOO_MANY_SECURITY_ATTEMPTS", "Too many security attempts were made."},

    {kProfileBase + 1, "WLAN_REASON_CODE_INVALID_PROFILE_SCHEMA", "The profile is not valid for the schema."},
    {kProfileBase + 2, "WLAN_REASON_CODE_PROFILE_MISSING", "The WLANProfile element is missing."},
    {kProfileBase + 3, "WLAN_REASON_CODE_INVALID_PROFILE_NAME", "The name of the profile is not valid."},
    {kProfileBase + 4, "WLAN_REASON_CODE_INVALID_PROFILE_TYPE", "The type of the profile is not valid."},
    {kProfileBase + 5, "WLAN_REASON_CODE_INVALID_PHY_TYPE", "The PHY type is not valid."},
    {kProfileBase + 6, "WLAN_REASON_CODE_MSM_SECURITY_MISSING", "The MSM security settings are missing."},
    {kProfileBase + 7, "WLAN_REASON_CODE_IHV_SECURITY_NOT_SUPPORTED", "The IHV security settings are not supported."},
    {kProfileBase + 8, "WLAN_REASON_CODE_IHV_OUI_MISMATCH", "The OUI of the IHV profile does not match the adapter's."},
    {kProfileBase + 9, "WLAN_REASON_CODE_IHV_OUI_MISSING", "The OUI of the IHV settings is missing."},
    {kProfileBase + 10, "WLAN_REASON_CODE_IHV_SETTINGS_MISSING", "The IHV settings are missing."},
    {kProfileBase + 11, "WLAN_REASON_CODE_CONFLICT_SECURITY", "The security settings conflict."},
    {kProfileBase + 12, "WLAN_REASON_CODE_SECURITY_MISSING", "The security settings are missing."},
    {kProfileBase + 13, "WLAN_REASON_CODE_INVALID_BSS_TYPE", "The BSS type is not valid."},
    {kProfileBase + 14, "WLAN_REASON_CODE_INVALID_ADHOC_CONNECTION_MODE", "The ad hoc connection mode is not valid."},
    {kProfileBase + 15, "WLAN_REASON_CODE_NON_BROADCAST_SET_FOR_ADHOC",
     "A non-broadcast network cannot be an ad hoc network."},
    {kProfileBase + 16, "WLAN_REASON_CODE_AUTO_SWITCH_SET_FOR_ADHOC",
     "Automatic switching cannot be set for an ad hoc network."},
    {kProfileBase + 17, "WLAN_REASON_CODE_AUTO_SWITCH_SET_FOR_MANUAL_CONNECTION",
     "Automatic switching cannot be set for a manual connection."},
    {kProfileBase + 18, "WLAN_REASON_CODE_IHV_SECURITY_ONEX_MISSING",
     "The IHV security settings lack the 802.1X settings."},
    {kProfileBase + 19, "WLAN_REASON_CODE_PROFILE_SSID_INVALID", "The SSID of the profile is not valid."},
    {kProfileBase + 20, "WLAN_REASON_CODE_TOO_MANY_SSID", "Too many SSIDs are given."},

    {kMsmSecBase + 1, "WLAN_REASON_CODE_MSMSEC_PROFILE_INVALID_KEY_INDEX", "The key index is not valid."},
    {kMsmSecBase + 2, "WLAN_REASON_CODE_MSMSEC_PROFILE_PSK_PRESENT", "A PSK is given where none may be."},
    {kMsmSecBase + 3, "WLAN_REASON_CODE_MSMSEC_PROFILE_KEY_LENGTH", "The key length is not valid."},
    {kMsmSecBase + 4, "WLAN_REASON_CODE_MSMSEC_PROFILE_PSK_LENGTH", "The PSK length is not valid."},
    {kMsmSecBase + 5, "WLAN_REASON_CODE_MSMSEC_PROFILE_NO_AUTH_CIPHER_SPECIFIED",
     "No authentication and cipher pair is given."},
    {kMsmSecBase + 6, "WLAN_REASON_CODE_MSMSEC_PROFILE_TOO_MANY_AUTH_CIPHER_SPECIFIED",
     "Too many authentication and cipher pairs are given."},
    {kMsmSecBase + 7, "WLAN_REASON_CODE_MSMSEC_PROFILE_DUPLICATE_AUTH_CIPHER",
     "An authentication and cipher pair is given twice."},
    {kMsmSecBase + 8, "WLAN_REASON_CODE_MSMSEC_PROFILE_RAWDATA_INVALID", "The raw data of the profile is not valid."},
    {kMsmSecBase + 9, "WLAN_REASON_CODE_MSMSEC_PROFILE_INVALID_AUTH_CIPHER",
     "The authentication and cipher pair is not valid."},
    {kMsmSecBase + 10, "WLAN_REASON_CODE_MSMSEC_PROFILE_ONEX_DISABLED", "802.1X is disabled where it is needed."},
    {kMsmSecBase + 11, "WLAN_REASON_CODE_MSMSEC_PROFILE_ONEX_ENABLED", "802.1X is enabled where it may not be."},
    {kMsmSecBase + 12, "WLAN_REASON_CODE_MSMSEC_PROFILE_INVALID_PMKCACHE_MODE", "The PMK cache mode is not valid."},
    {kMsmSecBase + 13, "WLAN_REASON_CODE_MSMSEC_PROFILE_INVALID_PMKCACHE_SIZE", "The PMK cache size is not valid."},
    {kMsmSecBase + 14, "WLAN_REASON_CODE_MSMSEC_PROFILE_INVALID_PMKCACHE_TTL",
     "The lifetime of the PMK cache entries is not valid."},
    {kMsmSecBase + 15, "WLAN_REASON_CODE_MSMSEC_PROFILE_INVALID_PREAUTH_MODE",
     "The pre-authentication mode is not valid."},
    {kMsmSecBase + 16, "WLAN_REASON_CODE_MSMSEC_PROFILE_INVALID_PREAUTH_THROTTLE",
     "The pre-authentication throttle is not valid."},
    {kMsmSecBase + 17, "WLAN_REASON_CODE_MSMSEC_PROFILE_PREAUTH_ONLY_ENABLED",
     "Pre-authentication is enabled without the PMK cache."},
    {kMsmSecBase + 18, "WLAN_REASON_CODE_MSMSEC_CAPABILITY_NETWORK", "The network's capability does not match."},
    {kMsmSecBase + 19, "WLAN_REASON_CODE_MSMSEC_CAPABILITY_NIC", "The adapter's capability does not match."},
    {kMsmSecBase + 20, "WLAN_REASON_CODE_MSMSEC_CAPABILITY_PROFILE", "The profile's capability does not match."},
    {kMsmSecBase + 21, "WLAN_REASON_CODE_MSMSEC_CAPABILITY_DISCOVERY",
     "The security type is not supported in discovery mode."},
    {kMsmSecBase + 22, "WLAN_REASON_CODE_MSMSEC_PROFILE_PASSPHRASE_CHAR",
     "The passphrase holds a character not allowed."},
    {kMsmSecBase + 23, "WLAN_REASON_CODE_MSMSEC_PROFILE_KEYMATERIAL_CHAR",
     "The key material holds a character not allowed."},
    {kMsmSecBase + 24, "WLAN_REASON_CODE_MSMSEC_PROFILE_WRONG_KEYTYPE", "The key type is wrong."},
    {kMsmSecBase + 25, "WLAN_REASON_CODE_MSMSEC_MIXED_CELL", "A mixed cell is suspected."},
    {kMsmSecBase + 26, "WLAN_REASON_CODE_MSMSEC_PROFILE_AUTH_TIMERS_INVALID",
     "The number of authentication timers or timeouts is not valid."},
    {kMsmSecBase + 27, "WLAN_REASON_CODE_MSMSEC_PROFILE_INVALID_GKEY_INTV",
     "The group key update interval is not valid."},
    {kMsmSecBase + 28, "WLAN_REASON_CODE_MSMSEC_TRANSITION_NETWORK", "A transition network is suspected."},
    {kMsmSecBase + 29, "WLAN_REASON_CODE_MSMSEC_PROFILE_KEY_UNMAPPED_CHAR",
     "The key holds a character that maps to no ASCII character."},
    {kMsmSecBase + 30, "WLAN_REASON_CODE_MSMSEC_CAPABILITY_PROFILE_AUTH",
     "The profile's authentication is not supported by the adapter."},
    {kMsmSecBase + 31, "WLAN_REASON_CODE_MSMSEC_CAPABILITY_PROFILE_CIPHER",
     "The profile's cipher is not supported by the adapter."},

    {kMsmSecConnectBase + 1, "WLAN_REASON_CODE_MSMSEC_UI_REQUEST_FAILURE", "The request to the user interface failed."},
    {kMsmSecConnectBase + 2, "WLAN_REASON_CODE_MSMSEC_AUTH_START_TIMEOUT",
     "The 802.1X authentication did not start in time."},
    {kMsmSecConnectBase + 3, "WLAN_REASON_CODE_MSMSEC_AUTH_SUCCESS_TIMEOUT",
     "The 802.1X authentication did not complete in time."},
    {kMsmSecConnectBase + 4, "WLAN_REASON_CODE_MSMSEC_KEY_START_TIMEOUT", "The key exchange did not start in time."},
    {kMsmSecConnectBase + 5, "WLAN_REASON_CODE_MSMSEC_KEY_SUCCESS_TIMEOUT",
     "The key exchange did not complete in time."},
    {kMsmSecConnectBase + 6, "WLAN_REASON_CODE_MSMSEC_M3_MISSING_KEY_DATA",
     "The third message of the 4-way handshake has no key data."},
    {kMsmSecConnectBase + 7, "WLAN_REASON_CODE_MSMSEC_M3_MISSING_IE",
     "The third message of the 4-way handshake has no information element."},
    {kMsmSecConnectBase + 8, "WLAN_REASON_CODE_MSMSEC_M3_MISSING_GRP_KEY",
     "The third message of the 4-way handshake has no group key."},
    {kMsmSecConnectBase + 9, "WLAN_REASON_CODE_MSMSEC_PR_IE_MATCHING",
     "The pre-authentication information elements do not match."},
    {kMsmSecConnectBase + 10, "WLAN_REASON_CODE_MSMSEC_SEC_IE_MATCHING",
     "The security information elements do not match."},
    {kMsmSecConnectBase + 11, "WLAN_REASON_CODE_MSMSEC_NO_PAIRWISE_KEY", "No pairwise key was received."},
    {kMsmSecConnectBase + 12, "WLAN_REASON_CODE_MSMSEC_G1_MISSING_KEY_DATA",
     "The first message of the group key handshake has no key data."},
    {kMsmSecConnectBase + 13, "WLAN_REASON_CODE_MSMSEC_G1_MISSING_GRP_KEY",
     "The first message of the group key handshake has no group key."},
    {kMsmSecConnectBase + 14, "WLAN_REASON_CODE_MSMSEC_PEER_INDICATED_INSECURE",
     "The peer indicated an insecure state."},
    {kMsmSecConnectBase + 15, "WLAN_REASON_CODE_MSMSEC_NO_AUTHENTICATOR", "No authenticator answered."},
    {kMsmSecConnectBase + 16, "WLAN_REASON_CODE_MSMSEC_NIC_FAILURE", "The adapter failed."},
    {kMsmSecConnectBase + 17, "WLAN_REASON_CODE_MSMSEC_CANCELLED", "The operation was cancelled."},
    {kMsmSecConnectBase + 18, "WLAN_REASON_CODE_MSMSEC_KEY_FORMAT", "The key is not in the expected format."},
    {kMsmSecConnectBase + 19, "WLAN_REASON_CODE_MSMSEC_DOWNGRADE_DETECTED", "A security downgrade was detected."},
    {kMsmSecConnectBase + 20, "WLAN_REASON_CODE_MSMSEC_PSK_MISMATCH_SUSPECTED", "A PSK mismatch is suspected."},
    {kMsmSecConnectBase + 21, "WLAN_REASON_CODE_MSMSEC_FORCED_FAILURE", "A forced failure occurred."},
    {kMsmSecConnectBase + 22, "WLAN_REASON_CODE_MSMSEC_M3_TOO_MANY_RSNIE",
     "The third message of the 4-way handshake has too many RSN information elements."},
    {kMsmSecConnectBase + 23, "WLAN_REASON_CODE_MSMSEC_M2_MISSING_KEY_DATA",
     "The second message of the 4-way handshake has no key data."},
    {kMsmSecConnectBase + 24, "WLAN_REASON_CODE_MSMSEC_M2_MISSING_IE",
     "The second message of the 4-way handshake has no information element."},
    {kMsmSecConnectBase + 25, "WLAN_REASON_CODE_MSMSEC_AUTH_WCN_COMPLETED", "The WCN authentication completed."},
};

}  // namespace

std::string WLAN_REASON_CODEToStr(std::uint32_t reason) {
    const std::string hex = HexDigits(reason, 8);
    auto it = std::find_if(std::begin(kReasons), std::end(kReasons), [&](const Reason& r) { return r.code == reason; });
    if (it != std::end(kReasons)) return std::string(it->name) + " - " + it->meaning + "($" + hex + ")";
    return "UNKNOW WLAN_REASON_CODE " + std::to_string(reason) + " = $" + hex +
           ".(Not supported by WLAN_REASON_CODEToStr) ";
}

}  // namespace wiz::wlan
