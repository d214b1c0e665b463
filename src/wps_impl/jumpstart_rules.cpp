#include "wps_impl/jumpstart_rules.h"

#include <array>
#include <cstdio>

#include "base/text.h"

namespace wiz::wps {

std::string JswEngineEventName(std::uint32_t code) {
    static constexpr std::array<const char*, 20> kNames = {
        "JswEngEvt_FailedInitialize",      "JswEngEvt_Starting",
        "JswEngEvt_ScanningForAps",        "JswEngEvt_NoCandidateApsFound",
        "JswEngEvt_SelectedAp",            "JswEngEvt_Associating",
        "JswEngEvt_AssociationFailed",     "JswEngEvt_StartProtocol",
        "JswEngEvt_ProtocolSuccess",       "JswEngEvt_ProtocolFailed",
        "JswEngEvt_MultipleApsInPbMode",   "JswEngEvt_ReceivedCredentials",
        "JswEngEvt_PushButtonTimeout",     "JswEngEvt_SupplicantReceivedMsg",
        "JswEngEvt_SupplicantSentMsg",     "JswEngEvt_ProtocolAttemptFailed",
        "JswEngEvt_ProtocolFailedResetPin", "JswEngEvt_ApInSetupLockedState",
        "JswEngEvt_Initializing",          "JswEngEvt_FailedDeviceInitialize",
    };
    if (code < 1 || code > kNames.size()) return {};
    return kNames[code - 1];
}

std::string JswStatusName(std::int32_t code) {
    static constexpr std::array<const char*, 13> kNames = {
        "JSW_STATUS_CREDENTIAL_ERROR",        "JSW_STATUS_CREDENTIAL_DATA_ERROR",
        "JSW_STATUS_CREDENTIAL_NOSUPPORT",    "JSW_STATUS_CREDENTIAL_VALIDATION_FAILED",
        "JSW_STATUS_STORAGE_ERROR",           "JSW_STATUS_STORAGE_ERROR_READ",
        "JSW_STATUS_STORAGE_ERROR_WRITE",     "JSW_STATUS_STORAGE_ERROR_NODATA",
        "JSW_STATUS_STORAGE_ERROR_DUPLICATE", "JSW_STATUS_PROFILE_ACTIVATION_ERROR",
        "JSW_STATUS_VALIDATION_FAILED",       "JSW_STATUS_INTERNAL_ERROR",
        "JSW_STATUS_SERVICE_ERROR",
    };
    if (code == 0) return "JSW_STATUS_SUCCESS";
    const std::uint32_t value = static_cast<std::uint32_t>(code);
    if (value >= 0x80040A00u && value <= 0x80040A0Cu) return kNames[value - 0x80040A00u];
    return "JWS_STATUS not defined";
}

std::string JswResultHex(std::int32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(code));
    return text;
}

bool IsYes(const std::string& value) { return SameText(value, "Yes"); }

bool HasApMarker(const std::string& name) { return name.size() >= 5 && name[4] == '-'; }

std::string WithoutApMarker(const std::string& name) {
    if (!HasApMarker(name)) return name;
    return name.size() > 6 ? name.substr(6) : std::string();
}

ApVerdict JudgeAp(const ApFilter& filter, const std::string& name) {
    const std::string upper = UpperCase(name);
    if (!filter.prefix.empty()) {
        const bool wanted = upper.find(UpperCase(filter.prefix)) != std::string::npos &&
                            (filter.exclude.empty() || upper.find(UpperCase(filter.exclude)) == std::string::npos);
        if (!wanted && !filter.test_mode) return ApVerdict::Rejected;
    }
    if (!filter.priority.empty() && upper.find(UpperCase(filter.priority)) != std::string::npos) return ApVerdict::ListedFirst;
    return ApVerdict::Listed;
}

int WpsKeyType(const std::string& key) {
    for (char c : key) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return 1;
    }
    return 0;
}

}  // namespace wiz::wps
