#include "wlan/wlan_system.h"

#include <optional>

#include "platform/pc.h"
#include "shell/app_data.h"

namespace wiz::wlan {

namespace {

std::optional<std::uint32_t>& KeptClientVersion() {
    static std::optional<std::uint32_t> version;
    return version;
}

}  // namespace

void GetOSFlags(TOSFlags& flags) {
    const shell::TAppData& a = shell::AppData();
    flags = TOSFlags();
    flags.IsNT = a.IsNT;
    flags.Is9x = a.Is9x;
    flags.IsNT4 = a.IsNT4;
    flags.Is95 = a.Is95;
    flags.Is98 = a.Is98;
    flags.Is98SE = a.Is98SE;
    flags.IsMe = a.IsMe;
    flags.Is2000 = a.Is2000;
    flags.IsXP = a.IsXP;
    flags.IsVistaOrLater = a.IsVista || a.IsSeven;
}

std::uint32_t GetWlanClientVersion() {
    std::optional<std::uint32_t>& kept = KeptClientVersion();
    if (!kept) {
        TOSFlags os;
        GetOSFlags(os);
        kept = os.IsVistaOrLater ? kWlanApiVersion2 : os.IsXP ? kWlanApiVersion1 : kWlanApiVersionNone;
    }
    return *kept;
}

void ResetWlanClientVersion() { KeptClientVersion().reset(); }

std::string WlanAPIVersionToStr(std::uint32_t version) {
    switch (version) {
        case kWlanApiVersion2: return "WLAN_API_VERSION_2_0 (Vista)";
        case kWlanApiVersion1: return "WLAN_API_VERSION_1_0 (XP Sp2)";
        default: return "Unknow Version";
    }
}

bool WaitPumping(std::uint32_t ms) {
    Loop().PumpedWait(ms);
    return !Loop().Terminated();
}

}  // namespace wiz::wlan
