#include "wlan/wlan_codes.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace wiz::wlan {

namespace {

struct ResultName {
    std::uint32_t code;
    const char* name;
    const char* after;  // written after the closing parenthesis
};

constexpr ResultName kResults[] = {
    {1, "ERROR_INVALID_FUNCTION", ""},
    {5, "ERROR_ACCESS_DENIED", ""},
    {6, "ERROR_INVALID_HANDLE", ""},
    {8, "ERROR_NOT_ENOUGH_MEMORY", ""},
    {31, "ERROR_GEN_FAILURE", ""},
    {50, "ERROR_NOT_SUPPORTED", ""},
    {87, "ERROR_INVALID_PARAMETER", ""},
    {122, "ERROR_INSUFFICIENT_BUFFER", ""},
    {183, "ERROR_ALREADY_EXISTS", ""},
    {1062, "ERROR_SERVICE_NOT_ACTIVE", ""},
    {1165, "ERROR_DEVICE_REQUIRES_CLEANING",
     " = The device has indicated that cleaning is required before further operations are attempted."},
    {1166, "ERROR_DEVICE_DOOR_OPEN", " = The device has indicated that its door is open."},
    {1167, "ERROR_DEVICE_NOT_CONNECTED", ""},
    {1168, "ERROR_NOT_FOUND", " = Element not found."},
    {1169, "ERROR_NO_MATCH", " = here was no match for the specified key in the index."},
    {1206, "ERROR_BAD_PROFILE", ""},
    {1220, "ERROR_REMOTE_SESSION_LIMIT_EXCEEDED", ""},
    {5023,
     "ERROR_INVALID_STATE - OpCode is set to wlan_intf_opcode_current_connection and the client is not currently "
     "connected to a network.",
     ""},
    {5930, "ERROR_EXCEPTION_IN_RESOURCE_CALL", ""},
    {0x80342002u, "ERROR_NDIS_DOT11_POWER_STATE_INVALID", ""},
};

std::string UnknownValue(std::uint32_t value) { return "Unknow value " + std::to_string(value); }

}  // namespace

std::string HexDigits(std::uint64_t value, int digits) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    do {
        out.insert(out.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(out.size()) < digits) out.insert(0, digits - out.size(), '0');
    return out;
}

std::string FctResultToStr(std::uint32_t result) {
    const std::string tail = "($" + HexDigits(result, 8) + ")";
    if (result == 0) return "SUCCESS - The operation succeeds." + tail;
    auto it =
        std::find_if(std::begin(kResults), std::end(kResults), [&](const ResultName& r) { return r.code == result; });
    if (it != std::end(kResults)) return it->name + tail + it->after;
    return "UNKNOW result " + std::to_string(result) + " = $" + HexDigits(result, 8) +
           ".(Not supported by FctResultToStr) ";
}

std::string WLAN_INTERFACE_STATEToStr(std::uint32_t state) {
    switch (state) {
        case 0: return "not ready";
        case 1: return "connected";
        case 2: return "ad'hoc network formed";
        case 3: return "disconnecting";
        case 4: return "disconnected";
        case 5: return "associating";
        case 6: return "discovering";
        case 7: return "authenticating";
        default: return UnknownValue(state);
    }
}

std::string DOT11_AUTH_ALGORITHMToStr(std::uint32_t algorithm) {
    switch (algorithm) {
        case 1: return "80211_OPEN";
        case 2: return "80211_SHARED_KEY";
        case 3: return "WPA";
        case 4: return "WPA_PSK";
        case 5: return "WPA_NONE";
        case 6: return "RSNA";
        case 7: return "RSNA_PSK";
        default: return UnknownValue(algorithm);
    }
}

std::string DOT11_CIPHER_ALGORITHMToStr(std::uint32_t algorithm) {
    switch (algorithm) {
        case 0: return "NONE";
        case 1: return "WEP40";
        case 2: return "TKIP";
        case 4: return "CCMP";
        case 5: return "WEP104";
        case 256: return "WPA_USE_GROUP";
        case 257: return "WEP";
        default: return UnknownValue(algorithm);
    }
}

std::string DOT11_BSS_TYPEToStr(std::uint32_t type) {
    switch (type) {
        case 1: return "infrastructure";
        case 2: return "independent";
        case 3: return "any";
        default: return UnknownValue(type);
    }
}

std::string DOT11_PHY_TYPEToStr(std::uint32_t type) {
    switch (type) {
        case 0: return "unknown/any";
        case 1: return "fhss";
        case 2: return "dsss";
        case 3: return "irbaseband";
        case 4: return "ofdm";
        case 5: return "hrdsss";
        case 6: return "erp";
        default: return UnknownValue(type);
    }
}

std::string WLAN_CONNECTION_MODEToStr(std::uint32_t mode) {
    switch (mode) {
        case 1: return "wlan_connection_mode_temporary_profile";
        case 2: return "wlan_connection_mode_discovery_secure";
        case 3: return "wlan_connection_mode_discovery_unsecure";
        case 4: return "wlan_connection_mode_auto";
        case 5: return "wlan_connection_mode_invalid";
        default: return "wlan_connection_mode_profile";
    }
}

std::uint32_t FrequencyToChannel(std::uint32_t frequency_khz) {
    constexpr std::uint32_t k24First = 2412000, kStep = 5000;
    if (frequency_khz >= k24First && frequency_khz <= k24First + 12 * kStep &&
        (frequency_khz - k24First) % kStep == 0) {
        return (frequency_khz - k24First) / kStep + 1;
    }
    if (frequency_khz == 2484000) return 14;
    static constexpr std::uint32_t k5GHzChannels[] = {36, 40, 42,  44,  48,  50,  52,  56,  58,
                                                      60, 64, 149, 152, 153, 157, 160, 161, 165};
    constexpr std::uint32_t k5Base = 5000000;
    if (frequency_khz > k5Base && (frequency_khz - k5Base) % kStep == 0) {
        std::uint32_t n = (frequency_khz - k5Base) / kStep;
        if (std::find(std::begin(k5GHzChannels), std::end(k5GHzChannels), n) != std::end(k5GHzChannels)) return n;
    }
    return 0;
}

std::string CapabilityToPHYText(std::uint16_t capability) {
    constexpr std::uint16_t kESS = 1u << 0, kPrivacy = 1u << 4, kShortSlotTime = 1u << 10;
    const bool ess_privacy = (capability & kESS) && (capability & kPrivacy);
    if (ess_privacy && (capability & kShortSlotTime)) return "802.11g";
    if (ess_privacy) return "802.11b";
    return "Unknow";
}

std::string PointerToStr(const void* pointer) {
    if (!pointer) return "NIL !";
    return "$" + HexDigits(reinterpret_cast<std::uintptr_t>(pointer), 64);
}

}  // namespace wiz::wlan
